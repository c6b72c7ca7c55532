// Where the database is.
#pragma once

#include <string>
#include <string_view>

namespace corvane::directory {

// An SQLite file or a PostgreSQL database.
class DatabaseLocation {
public:
    // A path, "/var/lib/corvane/directory.sqlite", also as "sqlite:PATH"; or
    // "postgresql://USER:PASSWORD@HOST:PORT/NAME", also with "postgres:" and "?OPTION=VALUE". Throws
    // std::invalid_argument, with a sentence for the user, for other schemes, for "host=... dbname=...", and for an
    // empty name.
    static DatabaseLocation from(std::string_view text);
    DatabaseLocation() = default;

    bool isPostgres() const { return path_.empty(); }
    const std::string& path() const { return path_; }  // of the file
    const std::string& url() const { return url_; }    // of the server, with its password
    // For messages and logs: the path, or the address without its password and options.
    std::string name() const;

private:
    std::string path_;
    std::string url_;
};

}  // namespace corvane::directory
