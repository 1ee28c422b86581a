#pragma once
// "Card Build File": the payment cards the payment screen offers, each with
// its name, status and exemption from withholding tax; a card is picked from
// the list to be changed, or entered new, and stored by the server.

#include "payment/entry/Grids.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace payment {
class FlexGrid;
}

namespace payment::cash {

class frmCard : public QDialog
{
    Q_OBJECT
public:
    explicit frmCard(QWidget* parent = nullptr);

    void InitGrid();
    void LoadCard();
    void ClearData();
    // A character typed into the card name: letters upper-cased, an
    // apostrophe turned into a back-quote.
    static QChar SQLType(QChar key);

    TextGrid& Cards() { return m_cards; }

private:
    void pickCard();
    void nameEdited(const QString& typed);
    // Neither option set when the status is not known.
    void setStatus(std::optional<bool> active);
    void cmdSave_Click();

    TextGrid m_cards{1};
    FlexGrid* grdCard = nullptr;
    QLineEdit* txtCardID = nullptr;
    QLineEdit* txtCardName = nullptr;
    QCheckBox* chkVat = nullptr;
    QRadioButton* optActive = nullptr;
    QRadioButton* optInActive = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace payment::cash
