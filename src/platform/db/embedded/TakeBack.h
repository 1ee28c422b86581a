#pragma once
// The way back from an upgrade, done by the program itself: a data folder
// taken back in place to the schema version of its newest copy (the release
// before), keeping every row stored since the upgrade.  Each upgrade step
// has its way back beside it (server/upgrade/NNNN-<words>.back.sql), run
// from the folder's version down to the copy's in one transaction over
// every file, as an upgrade runs its steps.

#include <QString>

namespace db::embedded {

struct TakenBack {
    int fromVersion = 0;
    int toVersion = 0;
    // The newest copy, whose version the folder now has: retired
    // ("taken-back-<version>-<date>") once the folder was taken back to it.
    QString copy;
    // Nothing was done: the folder was at the copy's version already (taken
    // back by an earlier run, or its upgrade never committed).
    bool already = false;
    // A run before this one was stopped before it ended: whether it had
    // taken the folder back or was rolled back, told once.
    QString stopped;
    // Why the copy could not be retired with its note, found taken back by
    // an earlier run, and what to do; empty when it was.
    QString listNotWritten;
};

// Takes `dataFolder` back to the version of its newest copy
// ("before-upgrade-<version>-<date>"): every step's way back from the
// folder's version down to the copy's, then the copy's views made again
// exactly and its schema record written, all in one transaction holding
// every file's write lock, with the folder's start lock held.  All or
// nothing: a kill at any moment leaves the folder as it was or wholly taken
// back.  Refused (DataFolderRefused, saying why and what to do), before a
// byte of the folder changes, when another program is on the folder (or
// another process holds a file of it open), when
// there is no copy or the copy is not of an older version, when the disk has
// too little room, when a file may not be written or is damaged; a step whose
// way back would lose or change a document names it and is refused, every
// file left as it was.  Taken back, the copy is retired with its note
// (retireCopy), in the same all or nothing: a stop before the commit gives
// it its name back, one after it finishes retiring it, at the next run or
// start.  What a stopped run left is told once, ahead of a refusal too.
TakenBack takeDataFolderBack(const QString& dataFolder);

// What was done, in the words shown and printed.
QString takenBackText(const QString& dataFolder, const TakenBack& done);

} // namespace db::embedded
