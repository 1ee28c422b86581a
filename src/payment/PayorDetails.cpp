/*
 * Loads a payor's details by ID, keeps five of them as text for the save and writes the others,
 * with the company, to the payor block's boxes. BuildCreditLimit and Show must both have run
 * before Load or Clear, since these write through the box pointers. Fill copies the kept texts
 * into the receipt entry.
 */
#include "PayorDetails.h"

#include "PayorInfo.h"
#include "ScreenParts.h"

#include "platform/ui/FormKit.h"

#include <QLineEdit>

#include <optional>

namespace payment {

QLineEdit* PayorDetails::BuildCreditLimit()
{
    txtCreditLimit = ui::box(nullptr, "txtCreditLimit", true);
    return txtCreditLimit;
}

void PayorDetails::Show(QLineEdit* accountName, QLineEdit* accountNum)
{
    m_accountName = accountName;
    m_accountNum = accountNum;
}

void PayorDetails::Load(const QString& idNum)
{
    const std::optional<OtherInfo> info = GetOtherInfo(*CurrentUserConnection(), idNum);
    if (!info) {
        // Nothing of the previous payor may stay with this one: the save
        // would store their room and hospital number with this payor.
        Clear();
        return;
    }
    m_roomID = info->RoomID;
    m_hospNum = info->Hospnum;
    m_address = info->Address;
    m_company = info->Company;
    m_dcrDate = info->DcrDate;
    // CreditLimitText also turns Null into "OPEN", so the Null rule has to be tested before it is
    // called. A limit of 0 shows "OPEN" under either rule.
    txtCreditLimit->setText(info->CreditLimit.isNull() && m_rules.nullCreditLimitEmpty
                                ? QString()
                                : CreditLimitText(info->CreditLimit));
    m_accountName->setText(info->Company);
    // An empty std::function throws when called, hence the test before the call.
    const bool hospNum = m_rules.accountBoxTakesHospNum && m_rules.accountBoxTakesHospNum();
    m_accountNum->setText(hospNum ? info->Hospnum : info->AccountNum);
}

void PayorDetails::Clear()
{
    for (QString* value : {&m_roomID, &m_hospNum, &m_address, &m_company, &m_dcrDate}) value->clear();
    txtCreditLimit->setText("OPEN");
    m_accountName->clear();
    m_accountNum->clear();
}

void PayorDetails::Fill(ReceiptEntry& e) const
{
    e.payorRoomID = m_roomID;
    e.payorHospnum = m_hospNum;
    e.payorAddress = m_address;
    e.payorCompany = m_company;
    e.payorDcrDate = m_dcrDate;
}

} // namespace payment
