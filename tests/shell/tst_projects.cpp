// Projects end to end against the simulated bus: Save project over the axes of the tree,
// New project, Open project with its table and tree frames, and the project transfer with
// its report.
#include "controls/grid/cgridctrl.h"
#include "pages/ctarnlinkdoc.h"
#include "pages/ctarnlinkview.h"
#include "platform/cappsettings.h"
#include "platform/cmdichildframe.h"
#include "platform/cmodalrunner.h"
#include "platform/csmallfilereader.h"
#include "res/ccommandid.h"
#include "shell/cmainframe.h"
#include "shell/cprojectfile.h"
#include "shell/cprojectlistdoc.h"
#include "shell/cprojectlistview.h"
#include "shell/cprojektstatus.h"
#include "shell/ctreemarks.h"
#include "tests/sim/simbus.h"
#include "tests/sim/simserialline.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/namedpipe.h"
#include "tests/support/pdfpages.h"
#include "tests/support/simbusapp.h"
#include "tests/support/testapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cerrno>

#include <sys/stat.h>

namespace {

constexpr DeviceType kKev = DeviceType::Kev;
constexpr DeviceType kLqn = DeviceType::Lqn;

// The program on a simulated bus with a KEV at 3, a UQT at 5, a DRQ+ at 7 and a DRQ2+ at 9,
// all found by a search.
struct Rig : SimBusApp {
    Rig()
    {
        bus.AddAxis(3, "KEV", "KEV 2.35");
        bus.AddAxis(5, "UQT", "UQT 1.10");
        bus.AddAxis(7, "DRQ+", "DRQ+ 1.20");
        bus.AddAxis(9, "DRQ2+", "DRQ2+ 1.00");
        bus.WithAxis(3, [](SimAxis& a) { a.name = "Hub"; });
        bus.WithAxis(5, [](SimAxis& a) { a.name = "Vor/schub"; });
        SearchInEnglish();
    }
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    CProjectListView* OpenProject(const QString& name)
    {
        CDocument* document = t.app().OpenDocumentFile(Path(name));
        return document ? qobject_cast<CProjectListView*>(document->FirstView()) : nullptr;
    }
    void SetOn(int address, const QByteArray& mnemonic, int value)
    {
        bus.WithAxis(address, [&](SimAxis& a) {
            a.params[mnemonic] = value;
            a.stored[mnemonic] = value;
        });
    }
    int Stored(int address, const QByteArray& mnemonic)
    {
        int value = -999;
        bus.WithAxis(address, [&](SimAxis& a) { value = a.stored.value(mnemonic, -999); });
        return value;
    }
    // Every message box runs an event loop of its own for the moment it is read, as a modal
    // box does, and is answered with OK.
    void ReadBoxesInTheirOwnLoop()
    {
        t.app().MessageBoxes().SetResponder([this](const MessageBoxRequest& request) {
            t.messages.append(request.text);
            QEventLoop reading;
            QTimer::singleShot(50, &reading, &QEventLoop::quit);
            reading.exec();
            return int(IdOk);
        });
    }
    // The recent-file list and the change time of the settings file, which every write of
    // the settings makes anew.
    QString RecentAsStored()
    {
        const QSettings settings(QString::fromLatin1(CAppSettings::kOrganisation),
                                 QString::fromLatin1(CAppSettings::kApplication));
        struct stat st = {};
        ::stat(QFile::encodeName(settings.fileName()).constData(), &st);
        return QString::number(st.st_ctim.tv_sec) + '.' + QString::number(st.st_ctim.tv_nsec) +
               ' ' + t.app().GetRecentFileList().Entries().join('|');
    }
    // The requests of the log as "address:command".
    QStringList Log() const
    {
        QStringList log;
        for (const SimRequest& r : bus.Requests())
            log.append(QString::number(r.address) + ':' + QString::fromLatin1(r.command));
        return log;
    }
    // Transmits the open project and returns the report's lines as "kind|text".
    QStringList Transmit(CProjectListView& view)
    {
        QStringList lines;
        t.app().ModalRunner().SetScript([&](QDialog& dialog) {
            if (auto* report = qobject_cast<CProjektStatus*>(&dialog)) {
                for (int i = 0; i < report->List()->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* item = report->List()->topLevelItem(i);
                    lines.append(item->text(0) + '|' + item->text(1));
                }
            }
            return int(QDialog::Rejected);
        });
        // Every run leaves the recent-file list as it found it, and the settings unwritten.
        QCoreApplication::processEvents();
        const QString recent = RecentAsStored();
        view.OnTransmitProject();
        t.app().ModalRunner().SetScript({});
        QTest::qCompare(RecentAsStored(), recent, "after", "before", __FILE__, __LINE__);
        return lines;
    }
};

} // namespace

class TstProjects : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void saveProject();
    void saveProjectKeepsUsersPages();
    void saveProjectUnwritable();
    void saveProjectOnFullDisk();
    void newProject();
    void openProjectShowsTableAndFrames();
    void projectGrid();
    void openLongProject();
    void projectGridEditsStayInView();
    void transmitProject();
    void transmitFaults();
    void transmitOverFailingBus_data();
    void transmitOverFailingBus();
    void transmitNamesWhatItLeftOut_data();
    void transmitNamesWhatItLeftOut();
    void transmitUqtAsRead();
};

void TstProjects::initTestCase()
{
    QVERIFY(QDir().mkpath(QDir::tempPath()));
}

void TstProjects::saveProject()
{
    Rig rig;
    QVERIFY(rig.frame->AxisItem(9));
    QVERIFY(rig.t.app().SaveProject(rig.Path("plant.spf")));

    const QByteArray project = rig.Read("plant.spf");
    const QList<QByteArray> lines = project.split('\n');
    QVERIFY2(lines[0].startsWith("Tarnlink parameter file of"), lines[0].constData());
    QCOMPARE(
        lines.mid(1),
        QList<QByteArray>({QByteArray(74, '-') + "\r", "\r", "[KEV 3] \\[03] Hub.sdf\r",
                           "[UQK 5] \\[05] Vor_schub.sdf\r", "[DRQ 7] \\[07] Axis.sdf\r", ""}));
    // Every axis's parameter file lies beside the project, DRQ2+'s too; the user hears of it.
    for (const char* name :
         {"[03] Hub.sdf", "[05] Vor_schub.sdf", "[07] Axis.sdf", "[09] Axis.sdf"})
        QVERIFY2(rig.Read(name).contains("Address"), name);
    QCOMPARE(rig.t.messages.size(), 1);
    QVERIFY(rig.t.messages[0].contains(QStringLiteral("Axis 9:")));
    // The pages opened for the save went again; the poll runs on.
    QCOMPARE(rig.Windows(), 0);
    QVERIFY(rig.frame->StatusTimer().isActive());
    QVERIFY(!rig.frame->ProjectCommandsBlocked());

    const QList<CProjectFile::Line> read = CProjectFile::Read(project, rig.dir.path());
    QCOMPARE(read.size(), 3);
    QCOMPARE(read[1].key, QStringLiteral("[UQK 5]"));
    QCOMPARE(read[1].path, rig.Path("[05] Vor_schub.sdf"));
}

void TstProjects::saveProjectKeepsUsersPages()
{
    Rig rig;
    // The user's own page of the KEV, modified, stays open and keeps its state.
    rig.frame->TreeCtrl()->setCurrentItem(rig.frame->AxisItem(3));
    rig.frame->OnTreeNotify();
    QPointer<QMdiSubWindow> page = rig.frame->MdiArea()->activeSubWindow();
    QVERIFY(page);
    // An offline axis whose page is closed has no file to list.
    rig.t.app().Axes().Add(12, kLqn, QStringLiteral("[12]"), CMainFrame::ImageGrey);

    QVERIFY(rig.t.app().SaveProject(rig.Path("p.spf")));
    QVERIFY(page);
    QCOMPARE(rig.Windows(), 1);
    // The page's next title is not taken for one a save proposes: a new name shows.
    CTarnlinkView* own = CMainFrame::ParameterViewOf(page);
    QVERIFY(own);
    own->Form().Edit(CPageControlIds::kNameEdit)->setText(QStringLiteral("Heber"));
    own->Form().Button(CPageControlIds::kSetNameButton)->click();
    QCOMPARE(page->windowTitle(), QStringLiteral("[03] Heber"));
    QVERIFY(!rig.Read("p.spf").contains("12]"));
    QVERIFY(rig.t.messages.join('\n').contains(QStringLiteral("12:")));
    QVERIFY(rig.frame->AxisItem(12));

    // After New project, an axis opened from its file is saved from its own page, which
    // stays open.
    rig.t.answers = {IdYes};
    rig.t.app().OnNewProject();
    QVERIFY(rig.t.app().OpenDocumentFile(rig.Path("[03] Hub.sdf")));
    QPointer<QMdiSubWindow> filePage = rig.frame->MdiArea()->activeSubWindow();
    QVERIFY(rig.frame->AxisItem(3));
    QCOMPARE(CMainFrame::ItemImage(rig.frame->AxisItem(3)), int(CMainFrame::ImageGrey));
    QVERIFY(rig.t.app().SaveProject(rig.Path("again.spf")));
    QVERIFY(filePage);
    QVERIFY(rig.frame->AxisItem(3));
    // The file is named after the page's title, as for any saved axis.
    QVERIFY(rig.Read("again.spf").endsWith("[KEV 3] \\[Offline] [03] Hub.sdf\r\n"));
    QVERIFY(QFile::exists(rig.Path("[Offline] [03] Hub.sdf")));
}

void TstProjects::saveProjectUnwritable()
{
    Rig rig;
    // A project file that cannot be written: no parameter file either, and no success.
    QVERIFY(!rig.t.app().SaveProject(rig.Path("missing/p.spf")));
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
    QCOMPARE(rig.t.messages,
             QStringList{QStringLiteral("The project file couldn’t be written:\r\n") +
                         QDir::toNativeSeparators(rig.Path("missing/p.spf")) +
                         QStringLiteral("\r\n") + qt_error_string(ENOENT)});

    // A parameter file that cannot be saved is not listed; the message names it and why.
    QVERIFY(QDir(rig.dir.path()).mkpath(QStringLiteral("[03] Hub.sdf")));
    QVERIFY(rig.t.app().SaveProject(rig.Path("p.spf")));
    QVERIFY(!rig.Read("p.spf").contains("[KEV 3]"));
    QVERIFY(rig.Read("p.spf").contains("[UQK 5]"));
    QVERIFY(rig.t.messages.last().contains(QStringLiteral("3:")));
    QVERIFY2(rig.t.messages.last().contains(QDir::toNativeSeparators(rig.Path("[03] Hub.sdf")) +
                                            QStringLiteral("\r\nFilename refers to a directory")),
             qPrintable(rig.t.messages.last()));
}

void TstProjects::saveProjectOnFullDisk()
{
    Rig rig;
    QVERIFY(rig.t.app().SaveProject(rig.Path("plant.spf")));
    QDir dir(rig.dir.path());
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    QVERIFY(names.size() > 1);
    QMap<QString, QByteArray> before;
    for (const QString& name : names)
        before[name] = rig.Read(name);
    rig.t.messages.clear();

    // The disk takes no more than a few bytes per file: the save fails and says so, and the
    // project and every parameter file stay as they were.
    bool saved = true;
    {
        ScopedFileSizeLimit full(16);
        QVERIFY(full.IsSet());
        saved = rig.t.app().SaveProject(rig.Path("plant.spf"));
    }
    QVERIFY(!saved);
    QCOMPARE(rig.t.messages.size(), 1);
    QVERIFY(rig.t.messages.first().startsWith(
        QStringLiteral("The project file couldn’t be written:\r\n") +
        QDir::toNativeSeparators(rig.Path("plant.spf")) + QStringLiteral("\r\n") +
        qt_error_string(EFBIG)));
    QCOMPARE(dir.entryList(QDir::Files | QDir::NoDotAndDotDot), names);
    for (const QString& name : names)
        QVERIFY2(rig.Read(name) == before[name], qPrintable(name));
}

void TstProjects::newProject()
{
    Rig rig;
    rig.frame->TreeCtrl()->setCurrentItem(rig.frame->AxisItem(3));
    rig.frame->OnTreeNotify();
    QPointer<QMdiSubWindow> page = rig.frame->MdiArea()->activeSubWindow();
    CTarnlinkView* view = CMainFrame::ParameterViewOf(page);
    QVERIFY(view);
    view->GetDocument()->SetModifiedFlag(true);

    // Yes to the question, Cancel to saving the modified page: nothing changes.
    rig.t.answers = {IdYes, IdCancel};
    rig.t.app().OnNewProject();
    QVERIFY(page);
    QVERIFY(rig.frame->AxisItem(3));
    QVERIFY(rig.frame->StatusTimer().isActive());

    // No to saving it: the page closes before the items go, the poll stops.
    rig.t.answers = {IdYes, IdNo};
    rig.t.app().OnNewProject();
    QVERIFY(!page);
    for (int address : {3, 5, 7, 9})
        QVERIFY(!rig.frame->AxisItem(address));
    QCOMPARE(rig.Windows(), 0);
    QVERIFY(!rig.frame->StatusTimer().isActive());
    QCOMPARE(rig.t.answers.size(), 0);
}

void TstProjects::openProjectShowsTableAndFrames()
{
    Rig rig;
    rig.SetOn(3, "S", 12);
    rig.SetOn(5, "R", 150);
    QVERIFY(rig.t.app().SaveProject(rig.Path("plant.spf")));
    // The UQT is listed with its code and marked green all the same; the KEV at 3 is gone from the
    // bus tree, an HWK sits in the tree at 11.
    rig.t.app().Axes().Remove(3);
    rig.t.app().Axes().Add(11, DeviceType::Hwk, QStringLiteral("[11]"), CMainFrame::ImageYellow);

    QPointer<CProjectListView> view = rig.OpenProject(QStringLiteral("plant.spf"));
    QVERIFY(view);
    QCOMPARE(view->GetDocument()->m_arrAxisKeys, QStringList({"[KEV 3]", "[UQK 5]", "[DRQ 7]"}));
    const CProjectTable::Result& table = view->Table();
    QStringList shown;
    for (const CProjectTable::Row& row : table.rows) {
        if (row.heading || row.label.contains(QStringLiteral("cur.")))
            shown.append(row.label + '|' + row.value);
    }
    QCOMPARE(shown, QStringList({"Address and Power stage type|[03] - KEV 2.35", "Stop cur.:|1.2 A",
                                 "Run cur.:|2.0 A", "Boost cur.:|2.5 A",
                                 "Address and Power stage type|[05] - UQT 1.10",
                                 "Stop cur.:|0.10 A", "Run cur.:|1.50 A", "Boost cur.:|0.25 A",
                                 "Address and Power stage type|[07] - DRQ+ 1.20",
                                 "Stop cur.:|0.10 A", "Run cur.:|0.20 A", "Boost cur.:|0.25 A"}));

    // The project window brings its menu, with the Window menu and Transmit project.
    QStringList menus;
    for (const QAction* menu : rig.frame->menuBar()->actions())
        menus.append(menu->text());
    QCOMPARE(menus, QStringList({"&File", "&View", "&Power stage", "&Window", "&Help"}));

    QPointer<CTreeMarks> marks = view->TreeMarks();
    QVERIFY(marks);
    QCOMPARE(table.axisMarks[5], int(CProjectTable::MarkGreen));
    QCOMPARE(table.axisMarks[7], int(CProjectTable::MarkGreen));
    QCOMPARE(table.axisMarks[11], int(CProjectTable::MarkRed));
    QCOMPARE(table.groupMarks[CDeviceType::Index(kKev)], int(CProjectTable::MarkRed));
    QVERIFY(!marks->Frames().isEmpty());
    QVERIFY(view->RepaintTimer().isActive());

    // The project prints through its grid: the pages the grid counts, no blank ones after.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(rig.Path("plant.pdf"));
    CPrintInfo info;
    QVERIFY(view->PrintPages(printer, info));
    QVERIFY(view->Grid()->GetPrintPageCount() >= 1);
    QCOMPARE(PdfPageCount(rig.Path("plant.pdf")), view->Grid()->GetPrintPageCount());

    // Closing the project window takes the frames out of the tree.
    CDocument* document = view->GetDocument();
    delete document->Frames().value(0);
    QVERIFY(!view);
    QVERIFY(!marks);
}

void TstProjects::projectGrid()
{
    Rig rig;
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(rig.Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("k.sdf", "Tarnlink\r\nAddress\t[03]\r\nType:\t[bKEV 2.35]\r\nRun:\t[r25]\r\n");
    write("l.sdf", "Address\t[0B]\r\nType:\t[bLQN 1.00]\r\nStop:\t[s-1]\r\n");
    write("d.sdf", "Address\t[07]\r\nType:\t[bDRQ+ 1.20]\r\nStep:\t[m2]\r\n");
    // A named pipe in a project is passed over as a file that cannot be opened.
    const NamedPipe pipe(rig.Path("rohr.sdf"));
    QVERIFY(pipe.IsMade());
    write("p.spf", "head\r\n\r\n[KEV 3] \\k.sdf\r\n[KEV 4] \\rohr.sdf\r\n[LQN 11] \\l.sdf\r\n"
                   "[DRQ 7] \\d.sdf\r\n");

    QPointer<CProjectListView> view = rig.OpenProject(QStringLiteral("p.spf"));
    QVERIFY(view);
    CGridCtrl* grid = view->Grid();
    QVERIFY(grid);
    QCOMPARE(grid->GetColumnCount(), 2);
    QCOMPARE(grid->GetFixedRowCount(), 1);
    QCOMPARE(grid->GetColumnWidth(0), 350);
    QCOMPARE(grid->GetColumnWidth(1), 250);
    QStringList cells;
    for (int row = 0; row < grid->GetRowCount(); ++row)
        cells.append(grid->GetItemText(row, 0) + '|' + grid->GetItemText(row, 1));
    QCOMPARE(cells, QStringList(
                        {"Description:|Value:", "|", "Address and Power stage type|[03] - KEV 2.35",
                         "Run cur.:|2.5 A", "|", "Address and Power stage type|[11] - LQN 1.00",
                         "Stop cur.:|?", "|", "Address and Power stage type|[07] - DRQ+ 1.20",
                         "Step resolution:|1/2.5 Step"}));
    QVERIFY(!pipe.Waited());
    // Heading rows in their colour; the first and third file shaded, the second not.
    const QColor heading = CProjectListView::HeadingColour();
    const QColor shading = CProjectListView::ShadingColour();
    QCOMPARE(grid->GetItemBkColour(2, 0), heading);
    QCOMPARE(grid->GetItemBkColour(5, 1), heading);
    QCOMPARE(grid->GetItemBkColour(3, 1), shading);
    QVERIFY(grid->GetItemBkColour(6, 1) != shading);
    QCOMPARE(grid->GetItemBkColour(9, 0), shading);
    QVERIFY(grid->GetItemFormat(3, 1) & DtRight);
    // A sheet to work on: editable, dragged from and dropped on, columns sized, rows not.
    QVERIFY(grid->IsEditable());
    QVERIFY(grid->GetDragAndDrop());
    QVERIFY(grid->GetColumnResize());
    QVERIFY(!grid->GetRowResize());
    QVERIFY(grid->GetTitleTips());
}

void TstProjects::openLongProject()
{
    // A parameter file of 200,000 value lines, just under the 1 MB a parameter file may have.
    // Opening it fills a row for every line, and the window then serves it as a short one:
    // the keyboard reaches the last row and scrolls it into view. How the fill's time grows
    // with its rows is bench_grid's to measure.
    constexpr int kLines = 200000;
    Rig rig;
    QFile sdf(rig.Path("long.sdf"));
    QVERIFY(sdf.open(QIODevice::WriteOnly));
    sdf.write("Address\t[03]\r\nType:\t[bKEV 2.35]\r\n");
    // The shortest line the table shows, so that the file stays below the size limit.
    const QByteArray line("[s1]\n");
    sdf.write(line.repeated(kLines));
    sdf.close();
    QFile spf(rig.Path("long.spf"));
    QVERIFY(spf.open(QIODevice::WriteOnly));
    spf.write("head\r\n\r\n[KEV 3] \\long.sdf\r\n");
    spf.close();

    QPointer<CProjectListView> view = rig.OpenProject(QStringLiteral("long.spf"));
    QVERIFY(view);
    CGridCtrl* grid = view->Grid();
    QCOMPARE(grid->GetRowCount(), 1 + 2 + kLines);
    for (int row = 3; row < grid->GetRowCount(); ++row) {
        if (grid->GetItemText(row, 1) != QLatin1String("0.1 A"))
            QFAIL(qPrintable(QStringLiteral("row %1: %2").arg(row).arg(grid->GetItemText(row, 1))));
    }
    grid->SetFocusCell(3, 1);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid->GetFocusCell().row, kLines + 2);
    QVERIFY(grid->IsCellVisible(grid->GetFocusCell()));
    QVERIFY(!rig.frame->ProjectCommandsBlocked());
}

void TstProjects::projectGridEditsStayInView()
{
    Rig rig;
    QVERIFY(rig.t.app().SaveProject(rig.Path("plant.spf")));
    const QStringList names = QDir(rig.dir.path()).entryList(QDir::Files);
    QMap<QString, QByteArray> files;
    for (const QString& name : names)
        files.insert(name, rig.Read(name));
    QPointer<CProjectListView> view = rig.OpenProject(QStringLiteral("plant.spf"));
    QVERIFY(view);
    rig.frame->StatusTimer().stop();
    rig.bus.ClearLog();
    rig.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.frame));
    QCoreApplication::processEvents(); // the window takes its size, which ends any edit
    QPointer<CGridCtrl> grid = view->Grid();
    QVERIFY(grid);
    int row = 1;
    while (row < grid->GetRowCount() && grid->GetItemText(row, 0) != QLatin1String("Run cur.:"))
        ++row;
    QVERIFY(row < grid->GetRowCount());
    const QString label = grid->GetItemText(row, 0);
    const auto editorOpen = [&grid] {
        const QLineEdit* editor = grid->viewport()->findChild<QLineEdit*>();
        return editor && editor->isVisible();
    };
    const auto focus = [&grid](int r, int c) {
        grid->ResetSelectedRange();
        grid->SetFocusCell(r, c);
        grid->setFocus();
    };

    // A value typed over: the view shows it.
    focus(row, 1);
    QTest::keyClicks(grid.data(), QStringLiteral("7"));
    QCoreApplication::processEvents();
    QVERIFY(editorOpen());
    QTest::keyClick(grid->viewport()->findChild<QLineEdit*>(), Qt::Key_Return);
    QCOMPARE(grid->GetItemText(row, 1), QStringLiteral("7"));

    // The label column opens no editor and takes no paste; a cut leaves its label.
    focus(row, 0);
    QTest::keyClicks(grid.data(), QStringLiteral("x"));
    QCoreApplication::processEvents();
    QVERIFY(!editorOpen());
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    const int rows = grid->GetRowCount();
    QTest::keyClick(grid.data(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid->GetRowCount(), rows);
    grid->SetSelectedRange(row, 0, row, 0);
    QTest::keyClick(grid.data(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(grid->GetItemText(row, 0), label);

    // A paste into the value column: a new row with the text, the labels below kept.
    QCOMPARE(QApplication::clipboard()->text(), label);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    focus(row, 1);
    QTest::keyClick(grid.data(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid->GetRowCount(), rows + 1);
    QCOMPARE(grid->GetItemText(row, 1), QStringLiteral("pasted"));
    QCOMPARE(grid->GetItemText(row, 0), QString());
    QCOMPARE(grid->GetItemText(row + 1, 0), label);
    QCOMPARE(grid->GetItemText(row + 1, 1), QStringLiteral("7"));

    // Nothing of it reached a file, the bus or the document.
    for (const QString& name : names)
        QCOMPARE(rig.Read(name), files.value(name));
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files), names);
    QVERIFY(rig.bus.Requests().isEmpty());
    QVERIFY(!view->GetDocument()->IsModified());

    // Closing the window with an edit still open: the edit ends while the view is whole.
    focus(row + 1, 1);
    QTest::keyClicks(grid.data(), QStringLiteral("8"));
    QCoreApplication::processEvents();
    QVERIFY(editorOpen());
    delete view->GetDocument()->Frames().value(0);
    QVERIFY(!view);
    QVERIFY(!grid);
}

void TstProjects::transmitProject()
{
    Rig rig;
    rig.SetOn(3, "S", 12);
    rig.SetOn(5, "R", 150);
    QVERIFY(rig.t.app().SaveProject(rig.Path("plant.spf")));
    // The stages now hold other values.
    rig.SetOn(3, "S", 4);
    rig.SetOn(5, "R", 90);
    rig.t.messages.clear();

    QPointer<CProjectListView> view = rig.OpenProject(QStringLiteral("plant.spf"));
    QVERIFY(view);
    // A modified page is asked about first; Cancel stops before anything is sent.
    rig.frame->TreeCtrl()->setCurrentItem(rig.frame->AxisItem(7));
    rig.frame->OnTreeNotify();
    QPointer<QMdiSubWindow> page = rig.frame->MdiArea()->activeSubWindow();
    CMainFrame::ParameterViewOf(page)->GetDocument()->SetModifiedFlag(true);
    rig.bus.ClearLog();
    rig.t.answers = {IdCancel};
    QCOMPARE(rig.Transmit(*view), QStringList());
    QVERIFY(page);
    QVERIFY(rig.bus.Requests().isEmpty());
    CMainFrame::ParameterViewOf(page)->GetDocument()->SetModifiedFlag(false);

    bool pollDuring = true;
    bool blockedDuring = false;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (rig.frame->ProjectCommandsBlocked() && !blockedDuring) {
            blockedDuring = true;
            pollDuring = rig.frame->StatusTimer().isActive();
            // New project and a second transfer cannot start under the running one.
            rig.t.answers = {IdYes, IdYes};
            rig.t.app().OnNewProject();
            view->OnTransmitProject();
        }
    });
    probe.start();
    rig.bus.ClearLog();
    const QStringList report = rig.Transmit(*view);
    probe.stop();

    QCOMPARE(report, QStringList({"Info|Axis 3: Data successfully transmitted",
                                  "Info|Axis 5: Data successfully transmitted",
                                  "Info|Axis 7: Data successfully transmitted"}));
    QCOMPARE(rig.Stored(3, "S"), 12);
    QCOMPARE(rig.Stored(5, "R"), 150);
    // Each axis is stored after its writes, one axis after the other.
    QStringList stores;
    for (const SimRequest& r : rig.bus.Requests()) {
        if (r.command == "W")
            stores.append(QString::number(r.address));
    }
    QCOMPARE(stores, QStringList({"3", "5", "7"}));
    QVERIFY(blockedDuring);
    QVERIFY(!pollDuring);
    QCOMPARE(rig.t.answers.size(), 2);
    QVERIFY(rig.frame->AxisItem(3));
    QVERIFY(rig.frame->StatusTimer().isActive());
    QVERIFY(!rig.frame->ProjectCommandsBlocked());
    // Only the project window is left.
    QCOMPARE(rig.Windows(), 1);

    // Replies with a wrong checksum: no axis counts as transmitted.
    rig.t.port().SetChecksum(true);
    rig.line.SetChecksumFault(SimSerialLine::ChecksumFault::Wrong);
    const QStringList failed = rig.Transmit(*view);
    QCOMPARE(failed.size(), 3);
    for (const QString& line : failed)
        QVERIFY2(line.startsWith(QStringLiteral("Fehler!|")), qPrintable(line));
}

void TstProjects::transmitFaults()
{
    Rig rig;
    QVERIFY(rig.t.app().SaveProject(rig.Path("plant.spf")));
    // A line for a missing stage, an address no bus carries and a missing file.
    QFile spf(rig.Path("plant.spf"));
    QVERIFY(spf.open(QIODevice::Append));
    spf.write("[HWK 12] \\[03] Hub.sdf\r\n[KEV 13]   \\nowhere.sdf  \r\n"
              "[KEV 99] \\[03] Hub.sdf\r\n[KEV 11] \\huge.sdf\r\n[KEV 10] \\junk.sdf\r\n"
              "[KEV 14] \\rohr.sdf\r\n");
    spf.close();
    const NamedPipe pipe(rig.Path("rohr.sdf"));
    QVERIFY(pipe.IsMade());
    // Bytes of every value, no parameter file.
    QFile junk(rig.Path("junk.sdf"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    for (int i = 0; i < 4096; ++i)
        junk.putChar(char((i * 7919) % 251));
    junk.close();
    // A good file of the KEV at 11 but for its size, which no real one comes near.
    QFile huge(rig.Path("huge.sdf"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write(rig.Read("[03] Hub.sdf").replace("Address\t\t\t\t[3]", "Address\t\t\t\t[B]") +
               QByteArray(CSmallFileReader::kMaxBytes, '\n'));
    huge.close();
    // The axis at 12 is known from a file only.
    rig.t.app().Axes().Add(12, DeviceType::Hwk, QStringLiteral("[12]"), CMainFrame::ImageGrey);
    QVERIFY(QFile::remove(rig.Path("[07] Axis.sdf")));
    // The stage at 5 is a KEV now.
    rig.bus.AddAxis(5, "KEV", "KEV 2.35");
    rig.bus.AddAxis(10, "KEV", "KEV 2.35");
    rig.bus.AddAxis(11, "KEV", "KEV 2.35");
    rig.bus.AddAxis(14, "KEV", "KEV 2.35");
    rig.Search();
    rig.SetOn(3, "S", 4);
    // The KEV's stage takes its writes and then no longer answers.
    rig.line.SetCommandDelay("W", 3000);

    QPointer<CProjectListView> view = rig.OpenProject(QStringLiteral("plant.spf"));
    QVERIFY(view);
    // Save and Save As would write over the project file: they are off for a project.
    QVERIFY(!rig.frame->CommandAction(57603)->isEnabled());
    QVERIFY(!rig.frame->CommandAction(57604)->isEnabled());
    QVERIFY(rig.frame->CommandAction(32797)->isEnabled());
    rig.t.messages.clear();
    const QStringList report = rig.Transmit(*view);
    QCOMPARE(report,
             QStringList({"Fehler!|Axis 3: Interface timeout during transmission",
                          "Warnung!|Axis 5: Power stage type in the project isn’t equal to the "
                          "connected power stage type! Data weren’t transmitted",
                          "Fehler!|Axis 7: Parameter file is missing or unreadable! Data "
                          "couldn’t be transmitted",
                          "Fehler!|Axis 12: Axis is disconnected! Data couldn’t be transmitted",
                          "Fehler!|Axis 13: Axis is disconnected! Data couldn’t be transmitted",
                          "Fehler!|Axis 99: Axis is disconnected! Data couldn’t be transmitted",
                          "Fehler!|Axis 11: The parameter file is larger than 1 MB! Data "
                          "couldn’t be transmitted",
                          // As the box during the run says.
                          "Fehler!|Axis 10: The file is not a valid parameter file (address, "
                          "power stage type or name missing or invalid)! Data weren’t "
                          "transmitted",
                          "Fehler!|Axis 14: Parameter file is missing or unreadable! Data "
                          "couldn’t be transmitted"}));
    QVERIFY(!pipe.Waited());
    QVERIFY(rig.t.messages.contains(
        QStringLiteral("The file is not a valid parameter file (address, power stage type or name "
                       "missing or invalid):\r\n") +
        rig.Path("junk.sdf")));

    // The UQT's file was not written to the KEV stage.
    QCOMPARE(rig.Stored(5, "R"), 20);
}

void TstProjects::transmitOverFailingBus_data()
{
    QTest::addColumn<bool>("silence");    // else one reply with a wrong checksum
    QTest::addColumn<QString>("request"); // where the fault strikes, as in a good run
    QTest::addColumn<QStringList>("report");
    const QString done = QStringLiteral("Info|Axis %1: Data successfully transmitted");
    const QString timeout =
        QStringLiteral("Fehler!|Axis %1: Interface timeout during transmission");
    // The stages lose their supply before the first byte of the transfer.
    QTest::newRow("silent from the start")
        << true << "3:PNHub" << QStringList{timeout.arg(3), timeout.arg(5), timeout.arg(7)};
    QTest::newRow("silent from the first axis's direction")
        << true << "3:G0" << QStringList{timeout.arg(3), timeout.arg(5), timeout.arg(7)};
    QTest::newRow("silent from the third axis's direction")
        << true << "7:G0" << QStringList{done.arg(3), done.arg(5), timeout.arg(7)};
    QTest::newRow("checksum of a write")
        << false << "5:G0"
        << QStringList{done.arg(3), "Fehler!|Axis 5: Transmission error! Data weren’t stored",
                       done.arg(7)};
    // The first axis's page reads its name back as it closes.
    QTest::newRow("silent from the name read back")
        << true << "3:PN?" << QStringList{done.arg(3), timeout.arg(5), timeout.arg(7)};
    QTest::newRow("checksum of the name read back")
        << false << "3:PN?" << QStringList{done.arg(3), done.arg(5), done.arg(7)};
}

void TstProjects::transmitOverFailingBus()
{
    QFETCH(bool, silence);
    QFETCH(QString, request);
    QFETCH(QStringList, report);
    Rig rig;
    QVERIFY(rig.t.app().SaveProject(rig.Path("plant.spf")));
    QPointer<CProjectListView> view = rig.OpenProject(QStringLiteral("plant.spf"));
    QVERIFY(view);
    rig.t.port().SetChecksum(true);
    rig.ReadBoxesInTheirOwnLoop();
    rig.bus.ClearLog();
    QCOMPARE(rig.Transmit(*view).size(), 3);
    const QStringList good = rig.Log();
    const int n = int(good.indexOf(request)) + 1;
    QVERIFY2(n > 0, qPrintable(good.join(' ')));

    rig.t.messages.clear();
    rig.bus.ClearLog();
    if (silence)
        rig.line.SetSilentFrom(n);
    else // an echo "x" whose checksum is not 00
        rig.line.SetGivenReply(n, "\x02" + request.left(1).toLatin1() + "x:00\x03");
    const QStringList labels = {rig.t.app().Axes().Label(3), rig.t.app().Axes().Label(5),
                                rig.t.app().Axes().Label(7)};
    QCOMPARE(rig.Transmit(*view), report);
    QTRY_VERIFY(!rig.t.messages.isEmpty());
    // The axes after the fault were tried.
    const QStringList log = rig.Log();
    for (const QString& address : {QStringLiteral("5:"), QStringLiteral("7:")})
        QVERIFY2(!log.filter(QRegularExpression('^' + address)).isEmpty(), qPrintable(address));
    // The pages the transfer opened have gone, while the line was still silent or not:
    // every axis is online again with its name, whether its page read the name back or not.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rig.line.SetSilentFrom(0);
    QCOMPARE(rig.Windows(), 1);
    QCOMPARE(QStringList({rig.t.app().Axes().Label(3), rig.t.app().Axes().Label(5),
                          rig.t.app().Axes().Label(7)}),
             labels);
    for (int address : {3, 5, 7})
        QCOMPARE(rig.t.app().Axes().Image(address), int(CMainFrame::ImageGreen));
    // A parameter file for such an axis opens beside it.
    QVERIFY(rig.t.app().OpenDocumentFile(rig.Path("[03] Hub.sdf")));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.Windows(), 2);
    QCOMPARE(rig.t.app().Axes().Image(3), int(CMainFrame::ImageYellow));
    delete rig.frame->MdiArea()->activeSubWindow();
    QCOMPARE(rig.t.app().Axes().Image(3), int(CMainFrame::ImageGreen));

    // The project can be opened and transmitted again.
    QVERIFY(!rig.frame->ProjectCommandsBlocked());
    QVERIFY(rig.frame->CommandAction(CCommandId::kOpenProject)->isEnabled());
    QVERIFY(rig.frame->CommandAction(CCommandId::kTransmitProject)->isEnabled());
    QVERIFY(view);
    QVERIFY(!view->GetDocument()->m_transferRunning);
    rig.line.SetSilentFrom(0);
    QCOMPARE(rig.Transmit(*view).size(), 3);
}

void TstProjects::transmitNamesWhatItLeftOut_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("report");
    QTest::newRow("English") << false
                             << QStringList{"Warnung!|Axis 3: Data transmitted, not sent: A; "
                                            "clipped before sending: R",
                                            "Warnung!|Axis 5: Data transmitted, clipped before "
                                            "sending: S, T",
                                            "Warnung!|Axis 7: Data transmitted, not sent: T"};
    QTest::newRow("German") << true
                            << QStringList{"Warnung!|Achse 3: Daten übertragen, nicht gesendet: "
                                           "A; begrenzt gesendet: R",
                                           "Warnung!|Achse 5: Daten übertragen, begrenzt "
                                           "gesendet: S, T",
                                           "Warnung!|Achse 7: Daten übertragen, nicht "
                                           "gesendet: T"};
}

void TstProjects::transmitNamesWhatItLeftOut()
{
    QFETCH(bool, german);
    QFETCH(QStringList, report);
    Rig rig;
    // 7.0 A is beyond the KEV's 6.3 A: the page holds, saves and sends 6.3 A. 40 is no step
    // of the DRQ+'s delay table: unknown, saved as -1.
    rig.SetOn(3, "R", 70);
    rig.SetOn(7, "T", 40);
    QVERIFY(rig.t.app().SaveProject(rig.Path("plant.spf")));
    QVERIFY(rig.Read("[03] Hub.sdf").contains("[r63]"));
    QVERIFY(rig.Read("[07] Axis.sdf").contains("[t-1]"));
    // A boost current an earlier save did not know, and values beyond the controls' ranges
    // (written by hand, or for a larger stage): the KEV's run current, the UQT's stop current
    // (3.5 A at most) and delay (150 ms at most).
    const auto edit = [&rig](const QString& name, const QList<QPair<QString, QString>>& lines) {
        QString text = QString::fromLatin1(rig.Read(name));
        for (const auto& [pattern, line] : lines)
            text.replace(QRegularExpression(pattern), line);
        QFile file(rig.Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toLatin1());
    };
    edit("[03] Hub.sdf", {{"\\[a\\d+\\]", "[a-1]"}, {"\\[r\\d+\\]", "[r70]"}});
    edit("[05] Vor_schub.sdf", {{"\\[s\\d+\\]", "[s400]"}, {"\\[t\\d+\\]", "[t200]"}});
    rig.SetOn(3, "R", 1);
    if (german)
        rig.t.app().OnLanguageGerman();

    QPointer<CProjectListView> view = rig.OpenProject(QStringLiteral("plant.spf"));
    QVERIFY(view);
    rig.t.messages.clear();
    QCOMPARE(rig.Transmit(*view), report);
    // The report names them; the pages said nothing on the way.
    QVERIFY(rig.t.messages.isEmpty());
    QCOMPARE(rig.Stored(3, "R"), 63);
    QCOMPARE(rig.Stored(5, "S"), 350);
    QCOMPARE(rig.Stored(5, "T"), 150);
}

void TstProjects::transmitUqtAsRead()
{
    Rig rig;
    rig.SetOn(5, "PO", 1);
    rig.SetOn(5, "PE", 3);
    rig.SetOn(5, "L", 1);
    QVERIFY(rig.t.app().SaveProject(rig.Path("plant.spf")));
    for (const char* mnemonic : {"PO", "PE", "L"})
        rig.SetOn(5, mnemonic, 0);

    QPointer<CProjectListView> view = rig.OpenProject(QStringLiteral("plant.spf"));
    QVERIFY(view);
    rig.bus.ClearLog();
    QVERIFY(
        rig.Transmit(*view).contains(QStringLiteral("Info|Axis 5: Data successfully transmitted")));
    const QStringList sent = rig.Log().filter(QRegularExpression(QStringLiteral("^5:")));
    for (const char* write : {"5:PO1", "5:PE3", "5:L1", "5:W"})
        QVERIFY2(sent.contains(QLatin1String(write)), qPrintable(sent.join(' ')));
    QCOMPARE(rig.Stored(5, "PO"), 1);
    QCOMPARE(rig.Stored(5, "PE"), 3);
    QCOMPARE(rig.Stored(5, "L"), 1);
}

QTEST_MAIN(TstProjects)
#include "tst_projects.moc"
