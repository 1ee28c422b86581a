#pragma once
// Reads SQLite's query plan of the statements the program sends to the
// embedded server (T-SQL as sent; a procedure call stands for every
// statement of its body, and a statement calling a scalar function the
// statements of the function's body) and reports where one reads a growing
// table from end to end instead of through an index, seeks every row of
// one item in it (an item's rows grow with every receipt that sells it), or,
// asked for one receipt's rows, seeks every row of one kind (every fee line
// ever stored) instead of the receipt's.  A test hands it statements
// (literal, or what a Recorder kept while a screen worked) and expects no
// report.

#include <QStringList>

namespace testsupport {

class TestServer;

// The tables that grow with the hospital's work: receipts and their lines,
// assessments, charge slips, daily bills, stock cards, notices, patients ...
const QStringList& growingTables();

// One line per full scan of a growing table, seek of one item's rows in
// one, or seek of one kind's rows where a receipt's were asked:
// "<statement> -> <plan step>" ("<statement> -> <function> -> <plan
// step>" inside a function it calls).
// Statements that are not read by the server (transaction control) are
// skipped; a statement that cannot be explained is reported as such.
QStringList fullScans(const TestServer& server, const QStringList& statements);

// Every step of the statements' plans: "<statement> -> <plan step>".
QStringList planSteps(const TestServer& server, const QStringList& statements);

} // namespace testsupport
