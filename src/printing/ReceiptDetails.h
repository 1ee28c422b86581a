#pragma once
// The lines of a stored receipt or card transaction in a window's list
// (Code, Description, Amount) under the caption "Receipt Details: " and the
// number: the receipt inquiry and the card-transaction window show them so.

#include <QString>

class QGroupBox;
class QTreeWidget;
class QWidget;

namespace printing {

// The list itself, "lvwDetails" in `parent`: its three columns, the
// description wide enough for an item's name.
QTreeWidget* ReceiptDetailsList(QWidget* parent);

// Reads BILLING..spCash_InquiryDetail for the number on the program's
// connection (the number made safe) and fills the list and the frame's
// caption; nothing for an empty number.  Database errors reach the caller.
void ShowReceiptDetails(QTreeWidget& list, QGroupBox& frame, const QString& number);

// No receipt's lines: the list emptied, the caption "Receipt Details".
void ClearReceiptDetails(QTreeWidget& list, QGroupBox& frame);

} // namespace printing
