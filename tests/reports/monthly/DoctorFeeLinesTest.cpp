// The fee lines the doctors' reports read, straight from the server: each
// fee once, with the tax the receipt withheld from that fee and no other.
#include "../../payment/save/screen/PosterWorld.h"

using namespace postertest;

namespace {

using Cells = std::vector<std::pair<int, QString>>;

// `net`: the fee less its discount and tax, as the screen works it out.
Cells companyFee(const QString& doctor, const QString& amount, const QString& withheld, const QString& net,
                 const QString& discount = {})
{
    return {{SlipCol::Mark, "*"}, {SlipCol::Reference, "260002"}, {SlipCol::Code, "FP"},
            {SlipCol::Description, "PROFESSIONAL FEE"}, {SlipCol::ItemID, doctor}, {SlipCol::Amount, amount},
            {SlipCol::Net, net},
            {SlipCol::WithholdingTax, withheld}, {SlipCol::DiscCode, discount.isEmpty() ? "" : "SC"},
            {SlipCol::DiscAmount, discount}, {SlipCol::FeeWithTax, "Y"}, {SlipCol::FeeSecondFlag, "Y"}};
}

} // namespace

TEST(DoctorFeeLines, EachFeeCarriesOnlyTheTaxWithheldFromIt)
{
    PosterWorld p({"INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, DoctorCode, TIN) "
                   "VALUES ('D1', 'ALBA', 'ANA', 'UB2001', '111-222-333-000')"});
    p.screen().entry.paymentCode = "COMPANY PAYMENT";
    p.screen().entry.idNum = "C001";
    // The same doctor twice, and another fee after a discount: a fee's tax
    // line is the one posted with it, never a neighbour's.
    p.line(1, companyFee("UB2001", "1,000.00", "100.00", "900.00"));
    p.line(2, companyFee("UB2001", "500.00", "0", "500.00"));
    p.line(3, companyFee("UB2002", "800.00", "60.00", "540.00", "200.00"));
    p.payInCash();
    MessageBoxScript boxes;
    const auto result = p.save();
    ASSERT_TRUE(result && result->outcome == SaveOutcome::Saved);

    db::Recordset rs = p.server().connect()->OpenRecordset(
        "billing..spReport_DoctorFees '03/12/2026', '03/12/2026', '', '', 'R'");
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << QStringList({rs.Fields("DoctorID").Text(), rs.Fields("TIN").Text(), rs.Fields("Gross").Text(),
                             rs.Fields("Withholding").Text(), rs.Fields("Net").Text(), rs.Fields("Tax1").Text()})
                    .join('|');
    // The fee after its discount is what the tax is reckoned on.
    EXPECT_EQ(rows, QStringList({"D1|111-222-333-000|1000|100|900|100", "D1|111-222-333-000|500|0|500|0",
                                 "UB2002||600|60|540|60"}));
    // Another collector, another day, a bank filter that fits no one: nothing.
    for (const char* call : {"billing..spReport_DoctorFees '03/12/2026', '03/12/2026', 'C02', '', ''",
                             "billing..spReport_DoctorFees '03/13/2026', '03/31/2026', '', '', ''",
                             "billing..spReport_DoctorFees '03/12/2026', '03/12/2026', '', 'Y', ''"}) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(p.server().connect()->OpenRecordset(call).Eof());
    }
}
