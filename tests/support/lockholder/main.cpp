// Another terminal in a process of its own: it takes a lock on one database
// file when told and keeps it until told to let go, so that tests can put
// another program's lock exactly where a save of theirs meets it.
//
// Reads lines on standard input, answers each on standard output:
//   write <file>   takes the file's write lock            -> "held" or "failed <why>"
//   read <file>    takes the file's read lock             -> "held" or "failed <why>"
//   exclusive <file>  takes the file's exclusive lock (readers kept out too) -> "held" or "failed <why>"
//   release        ends the transaction, closes the file  -> "released"
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void answer(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

} // namespace

int main()
{
    sqlite3* db = nullptr;
    char line[4096];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string command(line);
        while (!command.empty() && (command.back() == '\n' || command.back() == '\r')) command.pop_back();
        const auto space = command.find(' ');
        const std::string verb = command.substr(0, space);
        if (verb == "release") {
            if (db) {
                // Like any terminal, its commit waits out the moment a
                // waiting program looks at the file.
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                sqlite3_close(db);
                db = nullptr;
            }
            answer("released");
            continue;
        }
        if ((verb != "write" && verb != "read" && verb != "exclusive") || space == std::string::npos || db) {
            answer("failed unknown command or a lock already held: " + command);
            continue;
        }
        const std::string file = command.substr(space + 1);
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            answer("failed " + std::string(sqlite3_errmsg(db)));
            sqlite3_close(db);
            db = nullptr;
            continue;
        }
        sqlite3_busy_timeout(db, 5000);
        // A read transaction keeps the read lock of what it read to its end.
        // An exclusive one (a tool's BEGIN EXCLUSIVE) keeps readers out too.
        const char* take = verb == "write"       ? "BEGIN IMMEDIATE"
                           : verb == "exclusive" ? "BEGIN EXCLUSIVE"
                                                 : "BEGIN; SELECT count(*) FROM sqlite_master";
        char* why = nullptr;
        if (sqlite3_exec(db, take, nullptr, nullptr, &why) != SQLITE_OK) {
            answer("failed " + std::string(why ? why : "?"));
            sqlite3_free(why);
            sqlite3_close(db);
            db = nullptr;
            continue;
        }
        answer("held");
    }
    if (db) sqlite3_close(db);
    return 0;
}
