/*
 * Builds small forms with the form helpers and reads back from Qt what the layouts and widgets
 * hold. One test lays out captions and boxes in a grid, the other puts radio buttons in a row and
 * clicks them.
 */
#include "platform/ui/FormKit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QString captionAt(QGridLayout* grid, int row, int col)
{
    // The cell must be occupied, as the item is used without a null check. A widget of another
    // kind gives the marker text, so the comparison fails with a readable value.
    auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, col)->widget());
    return label ? label->text() : QString("(not a label)");
}

} // namespace

TEST(FormKitTest, LabelledRowsPutEachCaptionBeforeItsField)
{
    QWidget form;
    auto* grid = new QGridLayout(&form);
    // Made without a parent: placing them in the grid hands them to the form, which then deletes
    // them.
    auto* code = ui::box(nullptr, "txtCode");
    auto* name = ui::box(nullptr, "txtName", true);
    auto* lblAmount = ui::named<QLabel>(&form, "lblAmount", "Amount");
    auto* amount = ui::box(&form, "txtAmount");
    QLabel* codeCaption = ui::addLabelled(grid, 0, 0, "Code", code, 3);
    // From column 2 on, a pair takes two columns: "Name" 2, its box 3, lblAmount 4, its box 5.
    ui::addLabelledRow(grid, 1, 2, {{"Name", name}, {lblAmount, amount}});

    EXPECT_EQ(codeCaption->parentWidget(), &form);
    EXPECT_EQ(captionAt(grid, 0, 0), "Code");
    EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), code);
    int row, col, rowSpan, colSpan;
    grid->getItemPosition(grid->indexOf(code), &row, &col, &rowSpan, &colSpan);
    EXPECT_EQ(colSpan, 3);
    EXPECT_EQ(captionAt(grid, 1, 2), "Name");
    EXPECT_EQ(grid->itemAtPosition(1, 3)->widget(), name);
    EXPECT_EQ(grid->itemAtPosition(1, 4)->widget(), lblAmount);
    EXPECT_EQ(grid->itemAtPosition(1, 5)->widget(), amount);
    EXPECT_EQ(form.findChild<QLineEdit*>("txtName"), name);
    EXPECT_FALSE(code->isReadOnly());
    EXPECT_TRUE(name->isReadOnly());
}

TEST(FormKitTest, OptionGroupKeepsOrderAndFillsTheRow)
{
    QWidget form;
    auto* row = new QHBoxLayout(&form);
    const auto options = ui::optionGroup(&form, {{"opt(0)", "First"}, {"opt(1)", "Second"}}, row);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->objectName(), "opt(0)");
    EXPECT_EQ(options[1]->text(), "Second");
    EXPECT_EQ(row->itemAt(1)->widget(), options[1]);
    EXPECT_FALSE(options[0]->isChecked() || options[1]->isChecked());
    // Options of one form exclude each other, so clicking the first must clear the second.
    options[1]->click();
    options[0]->click();
    EXPECT_FALSE(options[1]->isChecked());
}
