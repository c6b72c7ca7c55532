// A connection to the database: one file of SQLite, or PostgreSQL. The same statements run on both.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <stdexcept>
#include <string>

namespace corvane::directory {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Lives in the thread that made it. Every operation throws DatabaseError when the database refuses.
class Database {
public:
    // A path, "/var/lib/corvane/directory.sqlite", whose file is made when there is none; or
    // "postgresql://USER:PASSWORD@HOST:PORT/NAME?OPTION=VALUE".
    explicit Database(const std::string& location);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void run(const char* statement);
    QSqlDatabase& connection() { return connection_; }
    bool isPostgres() const;

private:
    QSqlDatabase connection_;
};

// A statement with "?" for each value, prepared once and run often.
class Statement {
public:
    Statement(Database& database, const char* text);

    template <class... Values>
    Statement& run(const Values&... values) {
        int place = 0;
        (query_.bindValue(place++, value(values)), ...);
        execute();
        return *this;
    }
    // Goes to the first row and then to the one after; all have to be read, or the statement finished.
    bool next();
    std::string text(int column) const { return query_.value(column).toString().toStdString(); }
    long long number(int column) const { return query_.value(column).toLongLong(); }
    int changedRows() const { return query_.numRowsAffected(); }

private:
    static QVariant value(const std::string& text) { return QString::fromStdString(text); }
    static QVariant value(long long number) { return number; }
    void execute();

    QSqlQuery query_;
};

// Everything between here and commit() happens, or nothing. It waits for its turn to write.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& database_;
    bool open_ = true;
};

// Runs the migrations that the database has not seen yet.
void migrate(Database& database);

}  // namespace corvane::directory
