#include <fcntl.h>
#include <gmock/gmock.h>

#include <QDir>
#include <filesystem>
#include <future>
#include <thread>

#include "catalogue_commands.h"
#include "catalogue_file.h"
#include "catalogue_import.h"
#include "running_service.h"

namespace corvane::directory {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

const std::vector<Net> twoNets{{"noon", "Noon Net", "3.940", "12:00", "daily", "LSB", ""},
                               {"tuesday", "Tuesday's", "7.2", "10:00", "Tue", "LSB", ""}};

const Seconds monday = std::chrono::sys_days(std::chrono::year(2026) / 11 / 23);  // when a test begins

// Each test runs on both kinds of database.
class DirectoryServiceTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string_view(GetParam()) == "PostgreSQL" && TestDatabase::serverForTests().empty())
            GTEST_SKIP() << "CORVANE_TEST_POSTGRESQL names no server";
        database.emplace(GetParam());
        prepareDatabase(database->location());
    }
    void import(const std::vector<Net>& nets) const {
        DirectoryStore store(database->location());
        replaceNets(store.database(), nets, monday);
    }
    long long rows(const char* table) const {
        Database reading(database->location());
        Statement count(reading, (std::string("SELECT count(*) FROM ") + table).c_str());
        count.run().next();
        return count.number(0);
    }

    std::optional<TestDatabase> database;
};

INSTANTIATE_TEST_SUITE_P(On, DirectoryServiceTest, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& each) { return std::string(each.param); });

TEST_P(DirectoryServiceTest, BeginsWithTheStarterSetOnceAndImportsAreSeen) {
    DirectoryStore store(database->location());
    EXPECT_GE(store.nets().size(), 30U);
    EXPECT_GE(store.stations().size(), 40U);
    EXPECT_EQ(readNets(writeNets(store.nets())).entries, store.nets());

    RunningService running(database->location());
    EXPECT_THAT(running.nets(), HasSubstr("<NetID>maritime-mobile-service</NetID>\n"));
    EXPECT_THAT(ask(running.port(), "GET", "/mw.php").body,
                HasSubstr("<Station>WSM</Station><Frequency>650</Frequency>"));
    import(twoNets);
    running.now = running.now.load() + 1s;
    EXPECT_THAT(running.nets(), Not(HasSubstr("maritime")));
    prepareDatabase(database->location());  // as at the next start
    EXPECT_EQ(store.nets(), twoNets);
}

TEST_P(DirectoryServiceTest, ConfirmsAndRetractsForOneSession) {
    import(twoNets);
    RunningService running(database->location());
    EXPECT_EQ(running.confirm(alice, "noon"), 200);
    EXPECT_EQ(running.confirm(alice, "noon"), 200);  // once is enough
    EXPECT_EQ(running.confirm(bob, "noon"), 200);
    EXPECT_EQ(running.confirm(bob, "tuesday"), 200);
    EXPECT_EQ(running.confirm(bob, "no-such-net"), 404);
    EXPECT_THAT(running.nets(alice), HasSubstr("<Confirmed>yes (2)</Confirmed><NetID>noon</NetID>"));
    EXPECT_THAT(running.nets(alice), HasSubstr("<Confirmed>no (1)</Confirmed><NetID>tuesday</NetID>"));
    EXPECT_THAT(running.nets(), HasSubstr("<Confirmed>no (2)</Confirmed><NetID>noon</NetID>"));
    EXPECT_EQ(running.confirm(alice, "noon", 0), 200);
    EXPECT_EQ(running.confirm(alice, "noon", 0), 200);
    EXPECT_THAT(running.nets(alice), HasSubstr("<Confirmed>no (1)</Confirmed><NetID>noon</NetID>"));
    EXPECT_THAT(running.nets(bob), HasSubstr("<Confirmed>yes (1)</Confirmed><NetID>noon</NetID>"));

    running.now = running.now.load() + 12h + 59min;  // the net is still on
    EXPECT_THAT(running.nets(bob), HasSubstr("<Confirmed>yes (1)</Confirmed><NetID>noon</NetID>"));
    running.now = running.now.load() + 1min;
    EXPECT_THAT(running.nets(bob), HasSubstr("<Confirmed>no (0)</Confirmed><NetID>noon</NetID>"));
    EXPECT_THAT(running.nets(bob), HasSubstr("<Confirmed>yes (1)</Confirmed><NetID>tuesday</NetID>"));

    EXPECT_EQ(rows("confirmations"), 2);
    running.now = running.now.load() + 10 * 24h;
    running.service->forgetOldSessions();
    do {
        EXPECT_EQ(running.confirm(alice, "tuesday"), 200);  // between the steps
    } while (rows("confirmations") > 1);
    running.confirm(alice, "tuesday");  // others come between
    EXPECT_EQ(rows("confirmations"), 1);
}

TEST_P(DirectoryServiceTest, TakesTheKeyFromTheHeaderToo) {
    import(twoNets);
    const RunningService running(database->location());
    const auto withKey = [&](const char* method, const std::string& path, const std::string& header,
                             const std::string& body = "") {
        return ask(running.port(), method, path, body, "Authorization: " + header + "\r\n");
    };
    const std::string checkedIn = checkIn(alice, "noon", 1);
    EXPECT_EQ(withKey("POST", "/netconf.php", "Bearer " + bob, checkedIn).status, 400) << "two keys";
    EXPECT_EQ(withKey("POST", "/netconf.php", "Bearer " + alice, checkedIn).status, 200);
    EXPECT_THAT(withKey("GET", "/nets.php", "bearer " + alice).body, HasSubstr("yes (1)</Confirmed><NetID>noon"));
    EXPECT_THAT(withKey("GET", "/nets.php", "Bearer " + bob).body, HasSubstr("no (1)</Confirmed><NetID>noon"));
    EXPECT_THAT(withKey("GET", "/nets.php?key=" + alice, "Basic eDp5").body, HasSubstr("yes (1)"));
    EXPECT_EQ(withKey("GET", "/nets.php", "Bearer " + alice + "0").status, 400);
}

TEST_P(DirectoryServiceTest, AnImportKeepsTheConfirmationsOfItsNets) {
    import(twoNets);
    RunningService running(database->location());
    running.confirm(alice, "noon");
    running.confirm(alice, "tuesday");
    std::vector<Net> changed{twoNets[0]};
    changed[0].name = "Renamed";
    import(changed);
    running.now = running.now.load() + 1s;
    EXPECT_EQ(running.nets(alice),
              "<NetName>Renamed</NetName><Frequency>3.940</Frequency><UTC>12:00</UTC><Mode>LSB</Mode><URL></URL>"
              "<Confirmed>yes (1)</Confirmed><NetID>noon</NetID>\n");
}

TEST_P(DirectoryServiceTest, ConfirmationsGoWithTheirNetToAnotherTimeOrId) {
    import(twoNets);
    RunningService running(database->location());
    running.confirm(alice, "noon");
    running.confirm(bob, "noon");
    running.confirm(bob, "tuesday");
    const auto shown = [&](const Net& noon, const char* text) {
        import({noon, twoNets[1]});
        running.now = running.now.load() + 1s;
        EXPECT_THAT(running.nets(alice), HasSubstr(text)) << noon.utc;
    };
    shown({"noon", "Noon Net", "3.940", "12:05", "daily", "LSB", ""}, "yes (2)</Confirmed><NetID>noon<");
    shown({"noon", "Noon Net", "3.940", "12:00", "daily", "LSB", ""}, "yes (2)</Confirmed><NetID>noon<");
    shown({"midday", "Noon Net", "3.945", "11:30", "Mon-Fri", "LSB", ""}, "yes (2)</Confirmed><NetID>midday<");
    EXPECT_EQ(running.confirm(alice, "midday", 0), 200);
    EXPECT_THAT(running.nets(bob), HasSubstr("yes (1)</Confirmed><NetID>midday<"));
    EXPECT_THAT(running.nets(bob), HasSubstr("yes (1)</Confirmed><NetID>tuesday<"));
    shown({"midday", "Noon Net", "3.945", "11:30", "Thu", "LSB", ""}, "no (0)</Confirmed><NetID>midday<");
}

// Two services whose operators check in to the same nets in opposite order.
TEST_P(DirectoryServiceTest, TwoServicesDoNotBlockEachOther) {
    constexpr int nets = 24;
    constexpr int rounds = 20;
    std::vector<Net> many;
    for (int i = 0; i < nets; ++i) many.push_back({"n" + std::to_string(i), "Net", "7.1", "12:00", "daily", "LSB", ""});
    import(many);
    const auto write = [&](bool backwards) {
        DirectoryStore store(database->location());
        for (int round = 0; round < rounds; ++round) {
            std::vector<CheckIn> batch;
            for (const std::string& key : {alice, bob})
                for (const Net& net : many) batch.push_back({key, net.id, round % 2 == 0});
            if (backwards) std::ranges::reverse(batch);
            Transaction transaction(store.database());
            store.record(batch, monday);
            transaction.commit();
        }
        return true;
    };
    auto other = std::async(std::launch::async, write, true);
    EXPECT_TRUE(write(false));
    EXPECT_TRUE(other.get());
    DirectoryStore store(database->location());
    for (const SessionCount& count : store.counts(monday)) EXPECT_EQ(count.confirmed, 0) << count.net;
}

TEST_P(DirectoryServiceTest, OldSessionsAreForgottenInSteps) {
    import(twoNets);
    DirectoryStore store(database->location());
    std::vector<CheckIn> all;
    for (int i = 1000; i < 1450; ++i) all.push_back({alice.substr(4) + std::to_string(i), "noon", true});
    {
        Transaction transaction(store.database());
        store.record(all, monday);
        transaction.commit();
    }
    const auto left = [&] { return rows("confirmations"); };
    EXPECT_FALSE(store.forgetSomeBefore(monday));
    EXPECT_TRUE(store.forgetSomeBefore(monday + 24h));
    EXPECT_EQ(left(), 250);
    EXPECT_TRUE(store.forgetSomeBefore(monday + 24h));
    EXPECT_TRUE(store.forgetSomeBefore(monday + 24h));
    EXPECT_EQ(left(), 0);
    EXPECT_FALSE(store.forgetSomeBefore(monday + 24h));
    EXPECT_EQ(rows("sessions"), 0);
}

TEST_P(DirectoryServiceTest, ALockRefusesAllThatWaitWithinTwoSeconds) {
    import(twoNets);
    RunningService running(database->location());
    Database other(database->location());
    Transaction lock(other);
    if (other.isPostgres()) other.run("LOCK TABLE sessions, health IN EXCLUSIVE MODE");
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<int>> statuses;
    for (const std::string& key : {alice, bob})
        for (const char* const net : {"noon", "tuesday", "noon"})
            statuses.push_back(
                std::async(std::launch::async, [&running, key, net] { return running.confirm(key, net); }));
    for (auto& status : statuses) EXPECT_EQ(status.get(), 503);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    const Received health = ask(running.port(), "GET", "/healthz");
    EXPECT_EQ(health.status, 503);
    EXPECT_EQ(health.body, "locked\n");
    EXPECT_EQ(ask(running.port(), "GET", "/nets.php").status, 200);
    lock.commit();
    EXPECT_EQ(running.confirm(alice, "noon"), 200);
    EXPECT_EQ(ask(running.port(), "GET", "/healthz").body, "ok\n");
}

TEST_P(DirectoryServiceTest, HealthTellsOfADatabaseThatCannotBeWritten) {
    const auto reason = [&](const DatabaseLocation& location) {
        const RunningService running(location);
        return ask(running.port(), "GET", "/healthz").body;
    };
    if (std::string_view(GetParam()) == "PostgreSQL") {
        EXPECT_EQ(reason(database->locationWith("-cdefault_transaction_read_only%3Don")), "read-only\n");
        return;
    }
    RunningService running(database->location());
    EXPECT_EQ(running.confirm(alice, "intercon"), 200);
    std::filesystem::remove(database->location().path());
    EXPECT_EQ(running.confirm(bob, "intercon"), 503) << "it would be stored in a file that nobody can open";
    EXPECT_EQ(ask(running.port(), "GET", "/healthz").body, "gone\n");
    EXPECT_EQ(reason(database->location()), "gone\n");
    EXPECT_FALSE(std::filesystem::exists(database->location().path()));
}

TEST_P(DirectoryServiceTest, NeedsNoMoreThanItsRightsAndItsVersion) {
    Database owner(database->location());
    owner.run("INSERT INTO migrations (number) VALUES (99)");
    EXPECT_THROW(prepareDatabase(database->location()), DatabaseError);
    owner.run("DELETE FROM migrations WHERE number = 99");
    if (!owner.isPostgres()) return;
    const std::string role = "corvane_guest_" + std::to_string(getpid());
    owner.run(("CREATE ROLE " + role).c_str());
    owner.run(("GRANT ALL ON ALL TABLES IN SCHEMA corvane_test_" + std::to_string(getpid()) + " TO " + role).c_str());
    owner.run(("GRANT USAGE ON SCHEMA corvane_test_" + std::to_string(getpid()) + " TO " + role).c_str());
    EXPECT_NO_THROW(prepareDatabase(database->locationWith("-crole%3D" + role)));
    owner.run(("DROP OWNED BY " + role).c_str());
    owner.run(("DROP ROLE " + role).c_str());
}

TEST_P(DirectoryServiceTest, AnImportAsksBeforeItRemovesMost) {
    import(twoNets);
    const QTemporaryDir folder;
    const std::string file = folder.filePath("nets.csv").toStdString();
    std::ostringstream report;
    const auto importing = [&](std::vector<Net> nets, bool mayShrink) {
        std::ofstream(file) << writeNets(nets);
        importList(database->location(), {List::nets, file, mayShrink}, monday, report);
    };
    std::vector<Net> one{twoNets[0]};
    EXPECT_NO_THROW(importing(one, false)) << "half";
    EXPECT_THROW(importing({}, false), std::runtime_error);
    one[0].id = "other";
    EXPECT_THROW(importing(one, false), std::runtime_error);
    EXPECT_EQ(DirectoryStore(database->location()).nets()[0].id, "noon");
    EXPECT_NO_THROW(importing({}, true));
    EXPECT_EQ(report.str(), "1 imported\n0 imported\n");
    std::ofstream full("/dev/full");
    EXPECT_THROW(exportList(database->location(), List::stations, full), std::runtime_error);
}

// A list of many steps, and check-ins between them.
TEST_P(DirectoryServiceTest, ALongImportLetsCheckInsThrough) {
    import(twoNets);
    const RunningService running(database->location());
    std::vector<Net> many = twoNets;
    for (int i = 0; i < 20'000; ++i)
        many.push_back({"n" + std::to_string(i), "Net", "7.1", "12:00", "daily", "LSB", ""});
    auto importing = std::async(std::launch::async, [&] { import(many); });
    int checkIns = 0;
    while (importing.wait_for(0s) != std::future_status::ready) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(running.confirm(checkIns % 2 ? alice : bob, "noon"), 200);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
        ++checkIns;
    }
    importing.get();
    EXPECT_GT(checkIns, 5);
    EXPECT_EQ(rows("nets"), 20'002);
}

TEST_P(DirectoryServiceTest, WhatWasAcknowledgedIsThereAtTheNextStart) {
    import(twoNets);
    constexpr int threads = 8;
    constexpr int each = 20;
    std::atomic<int> acknowledged = 0;
    {
        const RunningService running(database->location());
        std::vector<std::thread> operators;
        for (int thread = 0; thread < threads; ++thread)
            operators.emplace_back([&, thread] {
                for (int i = 0; i < each; ++i) {
                    std::string key = alice;
                    key[0] = "0123456789abcdef"[thread];
                    key.replace(1, 2, std::to_string(10 + i));
                    if (running.confirm(key, i % 2 ? "noon" : "tuesday") == 200) ++acknowledged;
                }
            });
        for (std::thread& one : operators) one.join();
    }
    EXPECT_EQ(acknowledged, threads * each);
    const RunningService again(database->location());
    EXPECT_EQ(rows("confirmations"), threads * each);
    EXPECT_THAT(again.nets(), HasSubstr("<Confirmed>no (80)</Confirmed><NetID>noon</NetID>"));
}

TEST_P(DirectoryServiceTest, TellsOfADatabaseThatFailsAndRecovers) {
    import(twoNets);
    RunningService running(database->location());
    EXPECT_EQ(ask(running.port(), "GET", "/healthz").status, 200);
    Database(database->location()).run("ALTER TABLE sessions RENAME TO elsewhere");
    EXPECT_EQ(running.confirm(alice, "noon"), 503);
    EXPECT_EQ(ask(running.port(), "GET", "/healthz").status, 503);
    Database(database->location()).run("ALTER TABLE elsewhere RENAME TO sessions");
    EXPECT_EQ(running.confirm(alice, "noon"), 200);
    EXPECT_EQ(ask(running.port(), "GET", "/healthz").status, 200);
    EXPECT_THAT(running.logged(), HasSubstr(R"("event":"database","problem":)"));
}

TEST(DatabaseLocation, IsAPathOrAPostgresqlAddressAndNothingElse) {
    EXPECT_EQ(DatabaseLocation::from("sqlite:a b.sqlite").path(), "a b.sqlite");
    EXPECT_EQ(DatabaseLocation::from("./host=x").path(), "./host=x");
    for (const char* const address :
         {"postgresql://me:se%20cret@club.example:5433/nets?sslmode=require&password=secret",
          "postgres://me:secret@club.example:5433/nets"}) {
        EXPECT_TRUE(DatabaseLocation::from(address).isPostgres());
        EXPECT_EQ(DatabaseLocation::from(address).name(), "postgresql://me@club.example:5433/nets");
    }
    for (const char* const wrong :
         {"", "sqlite:", ":memory:", "mysql://club.example/nets", "host=club.example dbname=nets", "file:nets.sqlite",
          "postgresql:nets", "postgresql://club.example", "postgresql://[/nets"})
        EXPECT_THROW(DatabaseLocation::from(wrong), std::invalid_argument) << wrong;
    const QTemporaryDir folder;
    const auto missing = DatabaseLocation::from(folder.filePath("no/directory.sqlite").toStdString());
    std::ostringstream list;
    EXPECT_THROW(exportList(missing, List::nets, list), std::runtime_error);
    const auto other = DatabaseLocation::from(folder.filePath("other.sqlite").toStdString());
    std::ofstream(other.path()).close();
    EXPECT_THROW(exportList(other, List::nets, list), std::runtime_error);
    EXPECT_EQ(std::filesystem::file_size(other.path()), 0U);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

// First the disk is full, then nobody reads the pipe, then somebody does.
TEST(Log, LosesLinesAndCountsThem) {
    constexpr long long lines = 700;
    int pipe[2]{};
    ASSERT_EQ(pipe2(pipe, O_CLOEXEC), 0);
    const int file = open("/dev/full", O_WRONLY | O_CLOEXEC);
    Log log(file);
    const std::string text(10'000, 'x');
    for (int i = 0; i < lines; ++i) {
        log.line("much", {{"text", text}});
        if (i == lines / 2) dup2(pipe[1], file);
    }
    log.line("last", {});  // finds no room, but is counted
    std::string all;
    long long found = 0;
    while (found <= lines) {
        char piece[4096];
        const ssize_t size = read(pipe[0], piece, sizeof piece);
        ASSERT_GT(size, 0);
        all.append(piece, static_cast<std::size_t>(size));
        for (std::size_t end = 0; (end = all.find('\n')) != std::string::npos; all.erase(0, end + 1)) {
            const auto line = nlohmann::json::parse(all.substr(0, end));
            found += line.value("lost", 1);
        }
        if (all.empty() && found == lines) log.line("more", {});
    }
    log.close();
    for (const int one : {pipe[0], pipe[1], file}) close(one);
    EXPECT_EQ(found, lines + 1);
}

TEST(DirectoryDocuments, StandUnderTheirPathsAndNothingElseDoes) {
    const TestDatabase database("SQLite");
    prepareDatabase(database.location());
    const RunningService running(database.location());
    for (const char* const page : {"/corvane/", "/v/corvane/", "/corvane/product.html"}) {
        const Received answer = ask(running.port(), "GET", page);
        EXPECT_EQ(answer.status, 200) << page;
        EXPECT_THAT(answer.head, HasSubstr("Content-Type: text/html; charset=utf-8"));
        EXPECT_THAT(answer.body, HasSubstr("pages.css"));
    }
    EXPECT_EQ(ask(running.port(), "HEAD", "/v/corvane/pictures/radio-dark.png").status, 200);
    EXPECT_THAT(ask(running.port(), "GET", "/corvane").head, HasSubstr("Location: /corvane/"));
    for (const char* const path : {"/corvane/../../CMakeLists.txt", "/corvane/%2e%2e/%2e%2e/CMakeLists.txt",
                                   "/corvane//", "/corvane/decisions/0014-fetching-lists.md", "/nets.php/", "/x"})
        EXPECT_EQ(ask(running.port(), "GET", path).status, 404) << path;
}

}  // namespace
}  // namespace corvane::directory
