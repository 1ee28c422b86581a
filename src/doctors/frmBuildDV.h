#pragma once
// "DOCTOR CODE": the doctors of the doctor file with their code at the bank
// and withholding-tax rate, listed, sorted and searched on the "List" page;
// one doctor's two values edited and saved on the "Edit" page.  A free
// window beside the main window.

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace doctors {

class frmBuildDV : public QWidget
{
    Q_OBJECT
public:
    explicit frmBuildDV(QWidget* parent = nullptr);

    enum Page { ListPage = 0, EditPage = 1 };

    void LoadDoctorList();
    // Fills the "Edit" page with the doctor whose ID the code box holds.
    void LoadDoctor();
    // Stores the loaded doctor's bank code and rate; false when nothing was
    // stored (no doctor loaded, a rate that is not a whole number, or the
    // server refused it, each told to the user).
    bool SaveDoctorCode();

    // The doctor whose values the "Edit" page holds; empty when none.
    const QString& LoadedDoctor() const { return m_loaded; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pageChanged(int page);
    // Sorts the list by a column in an order, and keeps it so when it reloads.
    void sortBy(int column, Qt::SortOrder order);
    void search(const QString& text);
    void backToList();

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_txtSearch = nullptr;
    QTreeWidget* m_list = nullptr;
    QLineEdit* m_txtCode = nullptr;
    QLineEdit* m_txtDescription = nullptr;
    QLineEdit* m_txtDoctorCode = nullptr;
    QLineEdit* m_txtRate = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QGroupBox* m_sorting = nullptr;
    QRadioButton* m_sortDesc = nullptr;
    QRadioButton* m_sortCode = nullptr;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_loaded;
};

} // namespace doctors
