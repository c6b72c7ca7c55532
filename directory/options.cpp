#include "options.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace corvane::directory {

namespace {

using Command = Options::Command;

struct CommandRow {
    Command command;
    std::string_view verb;
    std::string_view noun;
    List list;
    bool takesFile;
};

constexpr std::array commands{
    CommandRow{Command::import, "import", "nets", List::nets, true},
    CommandRow{Command::import, "import", "stations", List::stations, true},
    CommandRow{Command::exportList, "export", "nets", List::nets, false},
    CommandRow{Command::exportList, "export", "stations", List::stations, false},
};

constexpr std::array longOptions{
    option{"bind", required_argument, nullptr, 'b'},       option{"port", required_argument, nullptr, 'p'},
    option{"database", required_argument, nullptr, 'd'},   option{"docs", required_argument, nullptr, 'D'},
    option{"rate-limit", required_argument, nullptr, 'r'}, option{"behind-proxy", required_argument, nullptr, 'x'},
    option{"replace", no_argument, nullptr, 'R'},          option{"help", no_argument, nullptr, 'h'},
    option{"version", no_argument, nullptr, 'v'},          option{nullptr, 0, nullptr, 0},
};

int numberFrom(std::string_view name, std::string_view text, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < 0 || number > most)
        throw std::invalid_argument("--" + std::string(name) + " takes a number up to " + std::to_string(most) +
                                    ", not \"" + std::string(text) + "\".");
    return number;
}

Address addressFrom(std::string_view name, std::string_view text) {
    const auto address = Address::from(text);
    if (address) return *address;
    throw std::invalid_argument("--" + std::string(name) + " takes an address like 192.0.2.1 or 2001:db8::1, not \"" +
                                std::string(text) + "\".");
}

std::string defaultDatabase() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    const char* const home = std::getenv("HOME");
    const std::filesystem::path folder =
        data && *data ? std::filesystem::path(data) : std::filesystem::path(home ? home : "/") / ".local/share";
    return folder / "corvane" / "directory.sqlite";
}

// The installed layout: bin/corvane-directory and share/corvane-directory.
std::string defaultDocuments() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() /
           "share/corvane-directory";
}

void take(Options& options, int option, const char* value) {
    switch (option) {
        case 'b':
            options.service.server.address = value;
            return;
        case 'p':
            options.service.server.port = numberFrom("port", value, 65535);
            return;
        case 'd':
            options.service.database = DatabaseLocation::from(value);
            return;
        case 'D':
            options.service.documents = value;
            return;
        case 'r':
            options.service.requestsAMinute = numberFrom("rate-limit", value, 1'000'000);
            if (options.service.requestsAMinute == 0) options.service.server.connectionsAnAddress = 0;
            return;
        case 'x':
            options.service.server.proxies.push_back(addressFrom("behind-proxy", value));
            return;
        case 'R':
            options.mayShrink = true;
            return;
        case 'h':
            options.command = Command::help;
            return;
        case 'v':
            options.command = Command::version;
            return;
        default:
            throw std::invalid_argument("corvane-directory --help lists the options.");
    }
}

void takeCommand(Options& options, std::span<char*> words) {
    if (words.empty()) return;
    const auto* const row = std::ranges::find_if(commands, [&](const CommandRow& each) {
        return words.size() == (each.takesFile ? 3 : 2) && each.verb == words[0] && each.noun == words[1];
    });
    if (row == commands.end())
        throw std::invalid_argument("The commands are: import nets|stations FILE, export nets|stations.");
    options.command = row->command;
    options.list = row->list;
    if (row->takesFile) options.file = words[2];
}

}  // namespace

Options optionsFrom(int argc, char** argv) {
    Options options;
    options.service.database = DatabaseLocation::from(defaultDatabase());
    options.service.documents = defaultDocuments();
    optind = 0;
    for (int option = 0; (option = getopt_long(argc, argv, "", longOptions.data(), nullptr)) != -1;)
        take(options, option, optarg);
    if (options.command == Command::serve) takeCommand(options, std::span(argv, argc).subspan(optind));
    return options;
}

std::string helpText() {
    return R"(corvane-directory serves the lists of Corvane's pages Nets and MW, takes check-ins, and serves the help pages.

  corvane-directory [OPTIONS]                        serve, until SIGTERM or SIGINT
  corvane-directory [OPTIONS] import nets FILE       replace the whole list by a CSV file, or change nothing
  corvane-directory [OPTIONS] import stations FILE   (--replace, when it removes more than half of the entries)
  corvane-directory [OPTIONS] export nets            write the list as a CSV file to standard output
  corvane-directory [OPTIONS] export stations

  --bind ADDRESS      where to listen, also a name (default 127.0.0.1; "::": everywhere, with IPv4)
  --port PORT         (default 8073; 0: any free port, named in the first line of the log)
  --database WHERE    an SQLite file (PATH or sqlite:PATH), or postgresql://USER:PASSWORD@HOST/NAME
                      (default )" +
           defaultDatabase() + R"()
  --rate-limit N      requests a minute from one address (default 120; 0: no limit, also for connections)
  --behind-proxy ADDRESS   take a client's address from the X-Forwarded-For of the proxy there; once for each proxy
  --docs FOLDER       the help pages (default )" +
           defaultDocuments() + R"()
  --version, --help

A new database is filled with a starter set of nets and stations. A running service sees an import within a second.
Exit codes: 0 done, 1 failed, 2 wrong command line.
)";
}

}  // namespace corvane::directory
