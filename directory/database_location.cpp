#include "database_location.h"

#include <QUrl>
#include <algorithm>
#include <stdexcept>

namespace corvane::directory {

namespace {

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '+' ||
           c == '-';
}

// "mysql" of "mysql://host", "host" of "host=example.org"; empty for a path.
std::string_view leadingWord(std::string_view text) {
    const auto* const end = std::ranges::find_if_not(text, isWordCharacter);
    return end != text.end() && (*end == ':' || *end == '=')
               ? text.substr(0, static_cast<std::size_t>(end - text.begin()))
               : std::string_view();
}

[[noreturn]] void refuse(const std::string& why) {
    throw std::invalid_argument(why +
                                " The database is a path, sqlite:PATH, or postgresql://USER:PASSWORD@HOST/NAME."
                                " A path that looks like an address begins with ./ or /.");
}

}  // namespace

DatabaseLocation DatabaseLocation::from(std::string_view text) {
    DatabaseLocation location;
    for (const std::string_view scheme : {"postgresql://", "postgres://"}) {
        if (!text.starts_with(scheme)) continue;
        location.url_ = "postgresql://" + std::string(text.substr(scheme.size()));
        const QUrl url(QString::fromStdString(location.url_), QUrl::StrictMode);
        if (!url.isValid() || url.path().size() < 2) refuse("This address of a PostgreSQL database cannot be read.");
        return location;
    }
    const bool hasScheme = text.starts_with("sqlite:");
    location.path_ = hasScheme ? text.substr(std::string_view("sqlite:").size()) : text;
    const std::string_view word = hasScheme ? "" : leadingWord(text);
    if (location.path_.empty()) refuse("The name of the database is empty.");
    if (location.path_.front() == ':' || location.path_.starts_with("//"))
        refuse("\"" + location.path_ + "\" is not a path.");
    if (!word.empty()) refuse("\"" + std::string(word) + "\" is no kind of database.");
    return location;
}

std::string DatabaseLocation::name() const {
    if (!isPostgres()) return path_;
    return QUrl(QString::fromStdString(url_)).toString(QUrl::RemovePassword | QUrl::RemoveQuery).toStdString();
}

}  // namespace corvane::directory
