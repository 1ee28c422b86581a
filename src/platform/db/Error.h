#pragma once
// Errors of the database layer.  A statement that fails throws DbException;
// the server's informational messages land in the connection's Errors
// collection without throwing, which is why the save paths look at Errors
// after each statement.

#include <QString>
#include <exception>
#include <string>
#include <vector>

namespace db {

// What went wrong, as far as the cashier or the administrator can act on it.
// Decided where the failure is met (the back end that sees SQLite's code or
// the server's error number) and carried with the error to where it is told,
// with the advice of db::Advice (FailureCause.h); never read back out of a
// message's words.
enum class Failure {
    Other,
    DiskFull,      // no room left on the disk holding the data
    NotWritable,   // a file or the folder cannot be written (read-only, no permission)
    InUse,         // another program holds the data locked (the embedded server's files)
    Damaged,       // a database file is damaged: emptied, cut short, not a database
    WrongFile,     // a sound database file that lacks the tables its database has: another file put in its place
    ProgramFault,  // the program asked for a table that sound files are not meant to have
    DocumentKept,  // the way back from an upgrade would lose a document stored since, or change what it means
    Refused,       // a procedure of the server's refused what it was asked (RAISERROR): its message says why;
                   // the files and the link are sound
};

struct Error {
    long Number = 0;
    QString Source;
    QString Description;
    QString SQLState;
    Failure Kind = Failure::Other;
};

// Numbers the layer itself raises.
namespace ErrorNumber {
constexpr long NoCurrentRecord = 3021;      // BOF or EOF, no current record
constexpr long ItemNotFound = 3265;         // no field by that name or ordinal
constexpr long ObjectClosed = 3704;         // operation on a closed object
constexpr long ProcedureNotFound = 2812;    // as the server reports it
constexpr long GeneralError = 50000;        // statement failed (server text in Description)
constexpr long Timeout = -2147217871;       // busy / lock time-out
constexpr long NotUpdatable = 3251;         // operation not supported by this recordset
constexpr long ConnectionLost = 3709;       // the connection to the server was lost
}

// SQL states of the connection class ("08..."): the server is gone, not the
// statement wrong.  A lost connection took its open transaction with it; one
// that cannot be opened again means the server cannot be reached.
inline const char* const ConnectionLostState = "08S01";
inline const char* const ServerUnreachableState = "08001";
bool IsConnectionLost(const Error& e);
bool IsServerUnreachable(const Error& e);

class DbException : public std::exception {
public:
    explicit DbException(Error e);
    DbException(long number, const QString& source, const QString& description, Failure kind = Failure::Other);
    const Error& error() const { return m_error; }
    Failure Kind() const { return m_error.Kind; }
    long Number() const { return m_error.Number; }
    const QString& Source() const { return m_error.Source; }
    const QString& Description() const { return m_error.Description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    Error m_error;
    std::string m_what;
};

// The connection's collection of errors and messages from the last statement.
class Errors {
public:
    int Count() const { return int(m_items.size()); }
    const Error& Item(int index) const { return m_items.at(size_t(index)); }
    const Error& operator[](int index) const { return Item(index); }
    void Clear() { m_items.clear(); }
    void Add(Error e) { m_items.push_back(std::move(e)); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<Error> m_items;
};

} // namespace db
