// A connection to the database: an SQLite file, or PostgreSQL. The same statements run on both.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <stdexcept>
#include <string>

namespace corvane::directory {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Used only in the thread that made it. Every operation throws DatabaseError when the database fails.
class Database {
public:
    // A path, "/var/lib/corvane/directory.sqlite", whose file is made if it is missing; or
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

// A statement with "?" for each value, prepared once and run many times.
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
    // Goes to the next row, at first to the first one. Call it until it returns false.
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

// All changes from here to commit() are stored, or none. Waits for other writers.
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

// Runs the migrations that have not been run on this database.
void migrate(Database& database);

}  // namespace corvane::directory
