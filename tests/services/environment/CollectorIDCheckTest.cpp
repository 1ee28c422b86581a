// The collector check in each of its shapes, on a bare window: the ID box,
// the name box, a field after them and a button.
#include "EnvironmentFixture.h"

#include "services/environment/CollectorIDCheck.h"

#include "services/PrintQString.h"
#include "support/Recorder.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

using envtest::EnvironmentTest;
using Shape = services::CollectorIDCheck::Shape;

namespace {

// The boxes start with a valid ID and its name, so a test can see whether the name is emptied
// while typing or only when the box is left. The window is the parent of the four controls and
// deletes them.
struct CheckWindow
{
    QDialog window;
    QLineEdit* id = new QLineEdit("1001", &window);
    QLineEdit* name = new QLineEdit("Maria L. Santos", &window);
    QLineEdit* next = new QLineEdit(&window);
    QPushButton* go = new QPushButton("Go", &window);
    int clicks = 0;

    explicit CheckWindow(Shape shape)
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{id, name, next, go}) layout->addWidget(w);
        name->setReadOnly(true);
        // Tab has to pass over the name box, so that leaving the ID box leads straight to the next
        // field.
        name->setFocusPolicy(Qt::NoFocus);
        new services::CollectorIDCheck(id, name, shape);
        QObject::connect(go, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        envtest::activate(window);
        id->setFocus();
    }

    void type(const QString& text)
    {
        id->setFocus();
        // Clearing 1001 is already a text change, even when nothing is typed afterwards. That is
        // why the Report case with an empty ID expects the name to be gone before the box is left.
        id->clear();
        QTest::keyClicks(id, text);
    }
};

const char* const NotFound = "Collector not found on file.";

} // namespace

TEST_F(EnvironmentTest, CollectorCheckByShape)
{
    struct Case
    {
        Shape shape;
        const char* typed;
        const char* nameWhileTyping;
        const char* sent;  // nullptr: nothing sent
        const char* name;
        bool refused;
    };
    const char* const Maria = "Maria L. Santos";
    // The shapes differ in two ways. Report empties the name as soon as the text changes, while
    // the others keep it until the check. An empty ID empties the name without a query for Report
    // and Collector, but Month sends it and refuses it. The text goes out untrimmed: '2001 ' still
    // finds the employee, ' 2001' does not, and three blanks do not count as empty.
    const Case cases[] = {
        {Shape::Report, "", "", nullptr, "", false},
        {Shape::Report, "2001 ", "", "BILLING..spCash_CollectorValidate '2001 '", "Ramon D. Cruz", false},
        {Shape::Report, " 2001", "", "BILLING..spCash_CollectorValidate ' 2001'", "", true},
        {Shape::Report, "9999", "", "BILLING..spCash_CollectorValidate '9999'", "", true},
        {Shape::Report, "   ", "", "BILLING..spCash_CollectorValidate '   '", "", true},
        {Shape::Collector, "", Maria, nullptr, "", false},
        {Shape::Collector, "2001", Maria, "BILLING..spCash_CollectorValidate '2001'", "Ramon D. Cruz", false},
        {Shape::Collector, "9999", Maria, "BILLING..spCash_CollectorValidate '9999'", "", true},
        {Shape::Month, "", Maria, "BILLING..spCash_CollectorValidate ''", "", true},
        {Shape::Month, "2001", Maria, "BILLING..spCash_CollectorValidate '2001'", "Ramon D. Cruz", false},
        {Shape::Month, "O'9", Maria, "BILLING..spCash_CollectorValidate 'O''9'", "", true},
    };
    serve();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("shape %1, typed [%2]").arg(int(c.shape)).arg(c.typed).toStdString());
        MessageBoxScript script;
        CheckWindow w(c.shape);
        w.type(c.typed);
        EXPECT_EQ(w.name->text(), c.nameWhileTyping);
        // Started after the typing, so the list holds just what leaving the box sends.
        testsupport::Recorder rec;
        QTest::keyClick(w.id, Qt::Key_Tab);
        EXPECT_EQ(rec.matching(QRegularExpression("CollectorValidate")),
                  c.sent ? QStringList{c.sent} : QStringList{});
        EXPECT_EQ(w.name->text(), c.name);
        EXPECT_EQ(script.texts(), c.refused ? QStringList{NotFound} : QStringList{});
        // A refusal brings the focus back to the ID box; otherwise Tab ends on the field after the
        // name.
        EXPECT_EQ(QApplication::focusWidget(), c.refused ? static_cast<QWidget*>(w.id) : w.next);
        EXPECT_EQ(w.id->text(), c.typed);
    }
}

TEST_F(EnvironmentTest, CollectorCheckDropsTheClickThatLeftARefusedID)
{
    serve();
    MessageBoxScript script;
    CheckWindow w(Shape::Report);
    w.type("9999");
    // Pressing the mouse on the button takes the focus from the ID box, so the check runs in the
    // middle of the click. The refusal moves the focus back and the button must not count the
    // click.
    QTest::mouseClick(w.go, Qt::LeftButton);
    EXPECT_EQ(w.clicks, 0);
    EXPECT_EQ(QApplication::focusWidget(), w.id);
    EXPECT_EQ(script.texts(), QStringList{NotFound});

    w.type("2001");
    // The same gesture with a known ID: the check passes and the click goes through, so the user
    // need not click twice.
    QTest::mouseClick(w.go, Qt::LeftButton);
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(w.name->text(), "Ramon D. Cruz");
    // Another click, with the focus on the button already: no check.
    testsupport::Recorder rec;
    QTest::mouseClick(w.go, Qt::LeftButton);
    EXPECT_EQ(w.clicks, 2);
    EXPECT_TRUE(rec.texts().isEmpty());
}
