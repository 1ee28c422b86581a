#pragma once
// Deletions of the embedded server's journal files made to go wrong, as a
// disk or a power cut makes them: the journal of each database file
// ("billing.db-journal") and the super-journal that ties the journals of a
// commit across files together ("catalogue.db-mj...").  Deleting the
// super-journal is the commit point of a transaction that wrote several
// files; deleting a file's journal is the commit point of a transaction that
// wrote that file alone.
//
// While a JournalFault lives, connections opened from then on count the
// journal deletions they make; the nth one (from 1) goes wrong as asked.

#include <QString>

namespace testsupport {

class JournalFault
{
public:
    enum class Mode {
        ExitBefore,           // the process ends at once, the file kept (a crash)
        FailAfterDeleting,    // the file is deleted, then an I/O error is reported
        FailWithoutDeleting,  // an I/O error, the file kept
    };
    // The exit code of a process ended by ExitBefore.
    static constexpr int ExitCode = 86;

    JournalFault(int nth, Mode mode);
    ~JournalFault();
    JournalFault(const JournalFault&) = delete;
    JournalFault& operator=(const JournalFault&) = delete;

    // Journal deletions seen so far, and the names of the files (without
    // their folder) in order.
    int deletions() const;
    QString deleted() const;
};

} // namespace testsupport
