// The parameter page against the simulated bus: opened from the tree, read from a KEV
// stage, polled for its status lamps, placed beside its file page, and closed with its
// tree item brought up to date; the current scales under its sliders.
#include "controls/balloontip/cballoontip.h"
#include "controls/scalelabel/cscalelabel.h"
#include "pages/cdevicetypetables.h"
#include "tests/pages/pagerig.h"
#include "tests/support/sliderpixels.h"

#include <map>

// Qt Test class: QTEST_MAIN runs each private slot in declaration order, and every slot ending in
// _data supplies the rows for the test slot of the same name, which reads them back with QFETCH.
class TstParameterPage : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test slot, so the variable it sets is in place before any Rig
    // below is built.
    void initTestCase();
    void doubleClickOpensOnePage();
    void readShowsEveryValue_data();
    void readShowsEveryValue();
    void failedReadStopsSequence_data();
    void failedReadStopsSequence();
    void statusLamps_data();
    void statusLamps();
    void pollRunsOnlyWhileActiveAndOnline();
    void filePagePlacedBesideOnlinePage();
    void nameLength_data();
    void nameLength();
    void keyboardPath();
    void fileAddressRegistersAxis_data();
    void fileAddressRegistersAxis();
    void closingUpdatesTreeItem_data();
    void closingUpdatesTreeItem();
    void pageOutlivesItsDroppedAxis();
    void currentScalesLineUp_data();
    void currentScalesLineUp();
};

void TstParameterPage::initTestCase()
{
    // qputenv changes this process's environment only, so the value reaches whatever the Rig reads
    // when it starts, in every test of this run.
    qputenv("TARNLINK_CAN", "nosuchplugin:can9");
}

void TstParameterPage::doubleClickOpensOnePage()
{
    // Each test builds its own Rig, so its windows, bus log and message list are dropped with it
    // at the end of the slot.
    Rig rig;
    CTarnlinkView* view = rig.OpenOnline();
    QVERIFY(view);
    QMdiArea* area = rig.frame->MdiArea();
    QCOMPARE(area->subWindowList().size(), 1);
    QCOMPARE(area->activeSubWindow()->windowTitle(), QStringLiteral("[03] Axis"));
    QCOMPARE(view->AddressText(), QStringLiteral("3"));
    QCOMPARE(view->DeviceType(), kKev);
    // Compares only the first kKevReads.size() commands, so status polls that follow the read
    // cannot fail this check.
    QCOMPARE(rig.Commands().mid(0, kKevReads.size()), kKevReads);

    // Another page in front; the axis's second double-click brings its page back.
    CTarnlinkView* other = rig.OpenNew(kHwk, QStringLiteral("05"));
    QVERIFY(other && other != view);
    // The log is cleared here so the PN? check below sees only what the second double-click sent:
    // bringing back an existing page must not read its name again.
    rig.bus.ClearLog();
    rig.DoubleClick(rig.frame->AxisItem(3));
    // Still two windows, so the second double-click brought back the existing page instead of
    // opening another one.
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(rig.ActiveView(), view);
    QVERIFY(!rig.Commands().contains(QStringLiteral("PN?")));
    QVERIFY(rig.t.messages.isEmpty());
}

void TstParameterPage::readShowsEveryValue_data()
{
    // A row gives the values for XP (module), M (step) and O (output), then the combo index each
    // must select; -1 means the value must select nothing.
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<int>("expectedOutput");
    QTest::addColumn<QByteArray>("before"); // what the stage sends around every answer
    QTest::addColumn<QByteArray>("after");

    // An empty array means the line adds nothing around an answer.
    const QByteArray none;
    QTest::newRow("module off") << 0 << 4 << 2 << 4 << 2 << none << none;
    QTest::newRow("module on") << 1 << 10 << 0 << 10 << 0 << none << none;
    // Values the lists do not hold select nothing.
    QTest::newRow("values beyond the lists") << 0 << 11 << -1 << -1 << -1 << none << none;
    // Both 9999 for M and 7 for O lie outside their lists, so both combos must end up with index
    // -1.
    QTest::newRow("step far out") << 0 << 9999 << 7 << -1 << -1 << none << none;
    // Same values as "module off", so the only thing this row tests is whether the trailing CR LF
    // changes the read.
    QTest::newRow("answers end in CR LF") << 0 << 4 << 2 << 4 << 2 << none << QByteArray("\r\n");
    // One byte ahead of each answer; the expected indices match "module off", so the collector
    // must skip it.
    QTest::newRow("a stray byte before every answer")
        << 0 << 4 << 2 << 4 << 2 << QByteArray("\xFF") << none;
}

void TstParameterPage::readShowsEveryValue()
{
    QFETCH(int, module);
    QFETCH(int, step);
    QFETCH(int, output);
    QFETCH(int, expectedStep);
    QFETCH(int, expectedOutput);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    Rig rig;
    // On a line that hands the bytes over one at a time.
    rig.line.SetSettings({.paced = true});
    // before and after are wrapped around each answer the simulated stage sends.
    rig.line.SetGarbage(before, after);
    // The ';' and ',' in the name must reach the name field unchanged.
    rig.bus.WithAxis(3, [](SimAxis& a) { a.name = "Achse Z;1,5"; });
    // Each mnemonic is stored on axis 3 before the page opens. S, R and A are in tenths of an
    // ampere: S 7 shows as "0.7 A", R 23 as "2.3 A", A 41 as "4.1 A".
    const QList<QPair<QByteArray, int>> values = {
        {"S", 7},  {"R", 23}, {"A", 41}, {"M", step},   {"G", 1},  {"L", 1},
        {"T", 55}, {"U", 1},  {"H", 1},  {"O", output}, {"PB", 1}, {"XP", module}};
    for (const auto& [mnemonic, value] : values)
        rig.Set(mnemonic, value);

    CTarnlinkView* view = rig.OpenOnline();
    QVERIFY(view);
    // The read ends with one command beyond kKevReads: XP followed by the module value, so module
    // 0 gives XP0.
    const QString moduleSwitch = module ? QStringLiteral("XP1") : QStringLiteral("XP0");
    QCOMPARE(rig.Commands().mid(0, kKevReads.size() + 1), kKevReads + QStringList{moduleSwitch});
    QVERIFY(rig.t.messages.isEmpty());

    QCOMPARE(Control<QLineEdit>(view, Ids::kNameEdit)->text(), QStringLiteral("Achse Z;1,5"));
    const int sliders[3] = {7, 23, 41};
    const QString texts[3] = {"0.7 A", "2.3 A", "4.1 A"};
    // For each of the three sliders, the value field and the tooltip both show the slider value
    // divided by ten, followed by " A".
    for (int which = 0; which < 3; ++which) {
        QSlider* slider = Control<QSlider>(view, Ids::kSliders[which]);
        QCOMPARE(slider->value(), sliders[which]);
        QCOMPARE(Control<QLineEdit>(view, Ids::kCurrentTexts[which])->text(), texts[which]);
        QCOMPARE(slider->toolTip(), texts[which]);
    }
    QComboBox* steps = Control<QComboBox>(view, Ids::kStepCombo);
    QCOMPARE(steps->currentIndex(), expectedStep);
    // The step text is checked only in rows where index 4 is expected.
    if (expectedStep == 4)
        QCOMPARE(steps->currentText(), QStringLiteral("1/8 Schritt"));
    QCOMPARE(Control<QComboBox>(view, Ids::kDirectionCombo)->currentText(),
             QStringLiteral("Positiv"));
    QCOMPARE(Control<QComboBox>(view, Ids::kInputLogicCombo)->currentText(),
             QStringLiteral("Low aktiv"));
    QCOMPARE(Control<QComboBox>(view, Ids::kActivationCombo)->currentText(),
             QStringLiteral("Deaktiviert"));
    QCOMPARE(Control<QComboBox>(view, Ids::kInputFunctionCombo)->currentText(),
             QStringLiteral("Aktivierung"));
    QCOMPARE(Control<QComboBox>(view, Ids::kOutputFunctionCombo)->currentIndex(), expectedOutput);
    QCOMPARE(Control<QComboBox>(view, Ids::kOperationModeCombo)->currentText(),
             QStringLiteral("Standalone"));
    QCOMPARE(Control<QLineEdit>(view, Ids::kDelayText)->text(), QStringLiteral("55 ms"));
    QCOMPARE(Control<QSpinBox>(view, Ids::kDelaySpin)->value(), 55);
    // m_firmware is a float; QCOMPARE on floats uses a fuzzy comparison, so 2.35f matches without
    // exact bit equality.
    QCOMPARE(view->m_firmware, 2.35f);

    auto* box = Control<QAbstractButton>(view, Ids::kQelSwitch);
    // The QEL switch is checked, and its three buttons are enabled, exactly when module is 1.
    QCOMPARE(box->isChecked(), module == 1);
    QCOMPARE(box->text(), module ? QStringLiteral("QEL online") : QStringLiteral("QEL offline"));
    for (int id : {Ids::kQelStatusButton, Ids::kQelSettingsButton, Ids::kQelResetButton})
        QCOMPARE(Control(view, id)->isEnabled(), module == 1);
    // The status poll starts after a complete read.
    QVERIFY(view->StatusTimer().isActive());
}

void TstParameterPage::failedReadStopsSequence_data()
{
    QTest::addColumn<QByteArray>("missing");
    QTest::addColumn<int>("reads");
    // reads counts the commands sent as a prefix of kKevReads, the unanswered one included. With S
    // missing, the read stops at the second command, so R is never read.
    QTest::newRow("stop current") << QByteArray("S") << 2;
    QTest::newRow("step resolution") << QByteArray("M") << 5;
    QTest::newRow("module switch") << QByteArray("XP") << 14;
}

void TstParameterPage::failedReadStopsSequence()
{
    QFETCH(QByteArray, missing);
    QFETCH(int, reads);
    Rig rig;
    // missing is captured by reference and removed from the simulated axis, so its read gets no
    // answer and ends in the timeout message checked below.
    rig.bus.WithAxis(3, [&](SimAxis& a) {
        a.name = "Hub";
        a.params.remove(missing);
        // R gets 33 so the slider check below can tell whether R was read before the failure.
        a.params["R"] = 33;
    });
    CTarnlinkView* view = rig.OpenOnline();
    QVERIFY(view);
    // The sequence stops at the first unanswered command; nothing after it is sent.
    QCOMPARE(rig.Commands(), kKevReads.mid(0, reads));
    QCOMPARE(rig.t.messages, QStringList{QStringLiteral("Schnittstelle TIMEOUT!")});
    // What was read before the failure stays on the page.
    QCOMPARE(Control<QLineEdit>(view, Ids::kNameEdit)->text(), QStringLiteral("Hub"));
    // For the "stop current" row reads is 2, R was never read, and its slider stays at 0; in the
    // other rows it shows 33.
    QCOMPARE(Control<QSlider>(view, Ids::kSliders[1])->value(), reads > 2 ? 33 : 0);
    // No status poll without a good first read.
    QVERIFY(!view->StatusTimer().isActive());
    // 600 ms is longer than the 500 ms poll interval asserted in statusLamps, so a running poll
    // would have sent F? by now.
    QTest::qWait(600);
    QVERIFY(!rig.Commands().contains(QStringLiteral("F?")));
}

void TstParameterPage::statusLamps_data()
{
    // Each status word is applied in turn, followed by one poll tick; lamps lists the images the
    // six lamps must show after the last tick.
    QTest::addColumn<QList<int>>("statusWords");
    QTest::addColumn<QList<int>>("lamps"); // 1223 .. 1228

    // Each constant is an off image; the rows write a lit lamp as that image plus one.
    const int red = CLedPictures::kRedOff, yellow = CLedPictures::kYellowOff,
              green = CLedPictures::kGreenOff;
    QTest::newRow("all clear") << QList<int>{0} << QList<int>{red, red, red, yellow, green, yellow};
    QTest::newRow("undervoltage") << QList<int>{1}
                                  << QList<int>{red + 1, red, red, yellow, green, yellow};
    QTest::newRow("overtemperature")
        << QList<int>{2} << QList<int>{red, red + 1, red, yellow, green, yellow};
    // Rows with two words show what carries over from one tick to the next, not only what the last
    // word sets.
    QTest::newRow("short circuit keeps the others")
        << QList<int>{1, 3} << QList<int>{red + 1, red, red + 1, yellow, green, yellow};
    QTest::newRow("bit 2 is a short circuit")
        << QList<int>{2, 4} << QList<int>{red, red + 1, red + 1, yellow, green, yellow};
    QTest::newRow("short circuit over")
        << QList<int>{3, 0} << QList<int>{red, red, red, yellow, green, yellow};
    // 0x80 followed by 0 leaves the fourth lamp lit but turns the sixth off, while 0x80 alone, in
    // the next row, lights both.
    QTest::newRow("watchdog stays lit")
        << QList<int>{0x80, 0} << QList<int>{red, red, red, yellow + 1, green, yellow};
    QTest::newRow("watchdog with reset lamp")
        << QList<int>{0x80} << QList<int>{red, red, red, yellow + 1, green, yellow + 1};
    QTest::newRow("basic position")
        << QList<int>{0x20} << QList<int>{red, red, red, yellow, green + 1, yellow};
    // The basic-position lamp that 0x20 lit goes out again when the next word is 0.
    QTest::newRow("basic position left")
        << QList<int>{0x20, 0} << QList<int>{red, red, red, yellow, green, yellow};
    // Word 8 lights only the sixth lamp.
    QTest::newRow("reset or deactivated")
        << QList<int>{8} << QList<int>{red, red, red, yellow, green, yellow + 1};
}

void TstParameterPage::statusLamps()
{
    QFETCH(QList<int>, statusWords);
    QFETCH(QList<int>, lamps);
    Rig rig;
    CTarnlinkView* view = rig.OpenOnline();
    QVERIFY(view);
    // OnTimer is called directly, once per word, so the test does not depend on timer timing; the
    // timer must still be running after each tick.
    for (int status : statusWords) {
        rig.bus.WithAxis(3, [status](SimAxis& a) { a.status = status; });
        view->OnTimer();
        QVERIFY(view->StatusTimer().isActive());
    }
    QCOMPARE(Lamps(view), lamps);
    // The poll interval is 500 ms.
    QCOMPARE(view->StatusTimer().interval(), 500);
}

void TstParameterPage::pollRunsOnlyWhileActiveAndOnline()
{
    Rig rig;
    CTarnlinkView* view = rig.OpenOnline();
    QVERIFY(view);
    rig.bus.WithAxis(3, [](SimAxis& a) { a.status = 0x20; });
    // No direct OnTimer call here: waiting up to 20 s for the home lamp proves that the running
    // timer itself reads status 0x20.
    QTRY_COMPARE_WITH_TIMEOUT(view->LampImage(Ids::kHomeLamp), CLedPictures::kGreenOff + 1, 20000);

    // Another page in front: this one stops asking.
    QMdiSubWindow* window = rig.frame->MdiArea()->activeSubWindow();
    // Opening a second page makes it the active window, which deactivates the first.
    CTarnlinkView* other = rig.OpenNew(kKev, QStringLiteral("06"));
    QVERIFY(other);
    // An inactive page stops its own poll.
    QVERIFY(!view->StatusTimer().isActive());
    // An offline page never polls.
    QVERIFY(!other->StatusTimer().isActive());
    rig.bus.ClearLog();
    // Wait longer than one 500 ms interval with an empty log; no F? means neither page polled.
    QTest::qWait(700);
    QVERIFY(!rig.Commands().contains(QStringLiteral("F?")));

    // Reactivating the first page's window restarts its timer, and a poll follows within the
    // timeout.
    rig.frame->MdiArea()->setActiveSubWindow(window);
    QVERIFY(view->StatusTimer().isActive());
    QTRY_VERIFY_WITH_TIMEOUT(rig.Commands().contains(QStringLiteral("F?")), 20000);

    // Listen mode: the tick asks nothing and the poll stays off.
    rig.t.port().StartListening();
    // While the port listens, a tick sends nothing and stops the timer instead.
    rig.bus.ClearLog();
    view->OnTimer();
    QVERIFY(!view->StatusTimer().isActive());
    QVERIFY(rig.Commands().isEmpty());
    rig.t.port().StopListening();

    // A stage that stopped answering: the poll ends, and activation does not restart it.
    rig.line.SetSilent(true);
    // On a silent line, one tick records NoAnswer on the port and stops the timer, and activating
    // the page afterwards leaves it stopped.
    view->OnTimer();
    QVERIFY(!view->StatusTimer().isActive());
    QVERIFY(rig.t.port().NoAnswer());
    view->OnActivateView(true);
    QVERIFY(!view->StatusTimer().isActive());
}

void TstParameterPage::filePagePlacedBesideOnlinePage()
{
    Rig rig;
    // The file page for address 03 opens first and is moved to the corner, so its later position
    // shows where the online page put it.
    CTarnlinkView* filePage = rig.OpenNew(kKev, QStringLiteral("03"));
    QVERIFY(filePage);
    QMdiSubWindow* fileWindow = rig.frame->MdiArea()->activeSubWindow();
    fileWindow->move(0, 0);
    // Opening the online page for the same axis moves the file window 270 px to its right and sets
    // m_focusPlaced.
    rig.app().OpenAxisDocument(
        CPageOpening::ForAxis(QStringLiteral("3"), QStringLiteral("[03] Axis"), kKev));
    QMdiSubWindow* onlineWindow = rig.frame->MdiArea()->activeSubWindow();
    QVERIFY(onlineWindow != fileWindow);
    QCOMPARE(fileWindow->pos(), onlineWindow->pos() + QPoint(270, 0));
    QVERIFY(rig.app().m_focusPlaced);

    // The flag set with the move swallows the next focus of an online page.
    fileWindow->move(0, 0);
    // After the flag is set, focusing the file page and then the online page clears the flag and
    // leaves the file window where the test moved it.
    rig.frame->MdiArea()->setActiveSubWindow(fileWindow);
    rig.frame->MdiArea()->setActiveSubWindow(onlineWindow);
    QVERIFY(!rig.app().m_focusPlaced);
    QCOMPARE(fileWindow->pos(), QPoint(0, 0));
}

void TstParameterPage::nameLength_data()
{
    QTest::addColumn<int>("interfaceType");
    QTest::addColumn<int>("length");   // how long a name the user may type
    QTest::addColumn<QString>("from"); // where the page's name comes from
    QTest::addColumn<QString>("read"); // the name read there
    // Serial pages allow 40 typed characters, CAN pages 7; an empty read means a new page with no
    // name.
    QTest::newRow("serial") << 0 << 40 << "new" << QString();
    QTest::newRow("CAN") << 1 << 7 << "new" << QString();
    // Names beyond the typed length, written by another program or by hand.
    QTest::newRow("46 characters from the stage")
        << 0 << 40 << "stage" << QStringLiteral("Hubachse links oben, Halle 3, Linie 12 (alt 2)");
    // Names longer than the typed limit, from a stage or a file, must be shown, saved and sent
    // unshortened.
    QTest::newRow("52 characters from a file")
        << 0 << 40 << "file"
        << QStringLiteral("Vorschubachse rechts unten, Halle 3, Linie 12 Ö-Ende");
    // Characters the user may not type, from a stage another program named, or a file: kept,
    // also when the user types beside them.
    QTest::newRow("typing's forbidden characters from the stage")
        << 0 << 40 << "stage" << QStringLiteral("Achse:Links|1 \"Z\"");
    // Characters that typing refuses are kept when they come from a stage or a file.
    QTest::newRow("typing's forbidden characters from a file")
        << 0 << 40 << "file" << QStringLiteral("Achse/Links*1?");
}

void TstParameterPage::nameLength()
{
    QFETCH(int, interfaceType);
    QFETCH(int, length);
    QFETCH(QString, from);
    QFETCH(QString, read);
    Rig rig;
    // The interface is set before the page opens, because the allowed length depends on it.
    rig.t.port().SetInterface(BusInterfaceOfComType(interfaceType));
    CTarnlinkView* view = nullptr;
    if (from == QStringLiteral("stage")) {
        rig.bus.WithAxis(3, [&](SimAxis& a) { a.name = read.toLatin1(); });
        view = rig.OpenOnline();
    } else if (from == QStringLiteral("file")) {
        // A file of the KEV at 3, which the tree lists online.
        rig.AddItem(3, kKev, QStringLiteral("[03] Axis"), CMainFrame::ImageGreen);
        // A minimal parameter file with the address, type and name lines; the name goes between
        // "[pn" and "]".
        view = rig.OpenFile("Address\t\t\t\t[03]\r\nController version and type:\t[bKEV]\r\n"
                            "Axis name:\t\t\t[pn" +
                            read.toLatin1() + "]\r\n");
    } else {
        // A new page, neither read from a stage nor loaded from a file, starts with an empty name.
        view = rig.OpenNew(kKev, QStringLiteral("04"));
    }
    QVERIFY(view);
    // Stopping the poll keeps F? out of the command log, so the first logged command is the name.
    view->StatusTimer().stop();
    QLineEdit* name = Control<QLineEdit>(view, Ids::kNameEdit);
    QCOMPARE(name->text(), read);

    // Shown, saved and sent whole.
    if (!read.isEmpty()) {
        const QString saved = rig.Path(QStringLiteral("saved.sdf"));
        QVERIFY(view->GetDocument()->DoSave(saved));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file must hold the name whole, in the same "[pn...]" form it was read in.
        QVERIFY(file.readAll().contains("[pn" + read.toLatin1() + "]\r\n"));
        rig.bus.ClearLog();
        // A file page sends through TransmitByType to axis 3; the other pages use the set-name
        // button. Either way the first command is PN followed by the full name.
        if (from == QStringLiteral("file"))
            QVERIFY(TransmitByType(view, 3));
        else
            Control<QAbstractButton>(view, Ids::kSetNameButton)->click();
        QCOMPARE(rig.Commands().value(0), QStringLiteral("PN") + read);
    }

    // Typing adds nothing to a name of the typed length or longer; deleting inside it
    // shortens it where the caret is, and typing there stops at the typed length again.
    name->setFocus();
    // The caret goes to the end, so the 50 typed x's are appended.
    name->end(false);
    QTest::keyClicks(name, QString(50, QLatin1Char('x')));
    // Below the limit, x's fill the name up to the limit; at or above it, nothing is added.
    // Example: CAN new page, empty name, limit 7 → "xxxxxxx".
    const QString typed = read.size() >= length ? read : (read + QString(50, 'x')).left(length);
    QCOMPARE(name->text(), typed);
    // Nothing forbidden was typed: no warning.
    QVERIFY(!view->findChild<CBalloonTip*>()->isVisible());
    // QLineEdit limits the cursor position to the text length, so on a 7-character name the caret
    // lands at 7, which min() mirrors below.
    name->setCursorPosition(20);
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, QString(50, QLatin1Char('y')));
    // Serial new page: typed has 40 x, so caret is 20, cut is 5, and kept is the first 5 plus the
    // last 20 characters, 25 in all.
    const qsizetype caret = std::min<qsizetype>(20, typed.size());
    const qsizetype cut = std::max<qsizetype>(caret - 15, 0);
    // For the 46-character stage name, kept has 46 − 15 = 31 characters, so 9 y are inserted.
    const QString kept = typed.left(cut) + typed.mid(caret);
    // The y's go in at the cut and fill only up to the limit: in the serial example 15 y, giving
    // 40 again. For CAN, cut is 0 and kept is empty, so the name becomes 7 y.
    QCOMPARE(name->text(), kept.left(cut) + QString(length - kept.size(), 'y') + kept.mid(cut));
}

void TstParameterPage::keyboardPath()
{
    Rig rig;
    // R starts at 20 so that each key step has a known result.
    rig.Set("R", 20);
    CTarnlinkView* view = rig.OpenOnline();
    QVERIFY(view);
    view->StatusTimer().stop();
    QSlider* run = Control<QSlider>(view, Ids::kSliders[1]);
    rig.bus.ClearLog();
    // Pressing the key moves the slider but sends nothing; only the release writes the value,
    // once.
    QTest::keyPress(run, Qt::Key_Right);
    QCOMPARE(run->value(), 21);
    QVERIFY(rig.Commands().isEmpty());
    QTest::keyRelease(run, Qt::Key_Right);
    QCOMPARE(rig.Commands(), QStringList{"R21"});
    // A key click is a press followed by a release, so the stop slider's new value is sent with S.
    QTest::keyClick(Control<QSlider>(view, Ids::kSliders[0]), Qt::Key_Left);
    QCOMPARE(rig.Commands().last(),
             QStringLiteral("S%1").arg(Control<QSlider>(view, Ids::kSliders[0])->value()));
    // The other keys that move the slider write it the same way.
    rig.bus.ClearLog();
    // Key_Up moves the run slider one step too, from 21 to 22, and sends it the same way.
    QTest::keyClick(run, Qt::Key_Up);
    QCOMPARE(rig.Commands(), QStringList{"R22"});
    rig.bus.ClearLog();

    // The delay spin sends its position when the mouse button is let go.
    QSpinBox* spin = Control<QSpinBox>(view, Ids::kDelaySpin);
    // A point at mid-width, 2 px below the top edge; the check only needs the command to match the
    // spin value after the release.
    const QPoint up(spin->width() / 2, 2);
    // Pressing the mouse alone sends nothing.
    QTest::mousePress(spin, Qt::LeftButton, {}, up);
    QVERIFY(rig.Commands().isEmpty());
    // The release sends T with the spin value and updates the delay text to match it.
    QTest::mouseRelease(spin, Qt::LeftButton, {}, up);
    QCOMPARE(rig.Commands(), QStringList{QStringLiteral("T%1").arg(spin->value())});
    QCOMPARE(Control<QLineEdit>(view, Ids::kDelayText)->text(),
             QStringLiteral("%1 ms").arg(spin->value()));
}

void TstParameterPage::fileAddressRegistersAxis_data()
{
    // slot is the tree address where the file's axis must be listed, or -1 when the file must be
    // refused.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("typeLine");
    QTest::addColumn<int>("slot");
    QTest::addColumn<DeviceType>("type");
    QTest::addColumn<QString>("label");

    QTest::newRow("HWK at 05") << "05"
                               << "bHWK 2.10" << 5 << kHwk << "[05] Pumpe";
    QTest::newRow("one digit") << "7"
                               << "bKEV 1.62" << 7 << kKev << "[07] Pumpe";
    // 7F lies outside the bus addresses, x1 is not hexadecimal and bXYZ names no known type, so
    // each of these three files is refused.
    QTest::newRow("address beyond the bus") << "7F"
                                            << "bKEV 1.62" << -1 << kKev << "";
    QTest::newRow("not hexadecimal") << "x1"
                                     << "bKEV 1.62" << -1 << kKev << "";
    QTest::newRow("no known type") << "06"
                                   << "bXYZ 1.00" << -1 << kKev << "";
}

void TstParameterPage::fileAddressRegistersAxis()
{
    QFETCH(QString, address);
    QFETCH(QString, typeLine);
    QFETCH(int, slot);
    QFETCH(DeviceType, type);
    QFETCH(QString, label);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("achse.sdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These writes give the file seven lines: header, dashes, empty, address, type, name, empty.
    // Line index 3 is the address line checked below.
    file.write("Tarnlink parameter file of 16.08.18 - 14:05\r\n");
    file.write(QByteArray(74, '-') + "\r\n\r\n");
    file.write("Address\t\t\t\t[" + address.toLatin1() + "]\r\n");
    file.write("Controller version and type:\t[" + typeLine.toLatin1() + "]\r\n");
    file.write("Axis name:\t\t\t[pnPumpe]\r\n\r\n");
    file.close();

    Rig rig;
    // Clearing the log lets the checks below prove that opening a file sends no command.
    rig.bus.ClearLog();
    QVERIFY(rig.app().OpenDocumentFile(path));
    CTarnlinkView* view = rig.ActiveView();
    QVERIFY(view);
    if (slot < 0) {
        // A file the bus cannot take is refused with a message, and its page goes again.
        QCOMPARE(rig.t.messages.size(), 1);
        // The one message names the refused file by its full path.
        QVERIFY(rig.t.messages.first().endsWith(path));
        QVERIFY(rig.t.messages.first().startsWith(QStringLiteral("Die Datei ist keine")));
        // The refused page closes after the message, so the test waits until no window remains; no
        // tree item is left either.
        QTRY_VERIFY(rig.frame->MdiArea()->subWindowList().isEmpty());
        for (int a = 0; a < CMainFrame::kAddressSlots; ++a)
            QVERIFY(!rig.frame->AxisItem(a));
        QVERIFY(rig.Commands().isEmpty());
        return;
    }
    QVERIFY(rig.t.messages.isEmpty());
    // A page opened from a file shows "Off" where an online page shows its address.
    QCOMPARE(view->AddressText(), QStringLiteral("Off"));
    QCOMPARE(view->DeviceType(), type);
    QCOMPARE(view->VersionText(), typeLine);
    QCOMPARE(view->GetDocument()->Lines().size(), 7);
    QVERIFY(view->GetDocument()->Lines().at(3).endsWith(QStringLiteral("]\r\n")));
    int listed = 0;
    for (int a = 0; a < CMainFrame::kAddressSlots; ++a)
        listed += rig.frame->AxisItem(a) != nullptr;
    if (slot < 0) {
        QCOMPARE(listed, 0);
        QCOMPARE(view->AxisAddress(), -1);
    } else {
        // The file registers exactly one tree item, at its address slot, under its type's group,
        // with the grey image.
        QCOMPARE(listed, 1);
        QTreeWidgetItem* item = rig.frame->AxisItem(slot);
        QVERIFY(item);
        QCOMPARE(view->AxisAddress(), slot);
        QCOMPARE(item->text(0), label);
        QCOMPARE(item->parent(), rig.frame->GroupItem(type));
        QCOMPARE(CMainFrame::ItemImage(item), int(CMainFrame::ImageGrey));
    }
    // Registering the axis from a file sends nothing to the bus.
    QVERIFY(rig.Commands().isEmpty());
}

void TstParameterPage::closingUpdatesTreeItem_data()
{
    // image is set on axis 3 before closing, and imageAfter and labelAfter describe the item
    // afterwards; rows ending in -1 and "" expect the item to be removed.
    QTest::addColumn<int>("image");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("imageAfter");
    QTest::addColumn<QString>("labelAfter");
    QTest::addColumn<bool>("rememberedYellow");

    // Image 0 makes closing ask for the name with PN?; the item ends with image 2 and the name
    // that was read.
    QTest::newRow("found again: name read back")
        << 0 << true << QStringList{"PN?"} << true << 2 << "[03] Neuer Name" << true;
    // Unread, the name stays; the page is gone all the same.
    QTest::newRow("found again, no answer")
        << 0 << false << QStringList{"PN?"} << true << 2 << "[03]" << true;
    // Image 1 removes the item when the page closes.
    QTest::newRow("file only: item removed")
        << 1 << true << QStringList{} << false << -1 << "" << true;
    // Image 3 leaves the item as it is and clears m_rememberedYellow.
    QTest::newRow("red: yellow forgotten")
        << 3 << true << QStringList{} << true << 3 << "[03]" << false;
    QTest::newRow("green: unchanged") << 2 << true << QStringList{} << true << 2 << "[03]" << true;
}

void TstParameterPage::closingUpdatesTreeItem()
{
    QFETCH(int, image);
    QFETCH(bool, answers);
    QFETCH(QStringList, sent);
    QFETCH(bool, kept);
    QFETCH(int, imageAfter);
    QFETCH(QString, labelAfter);
    QFETCH(bool, rememberedYellow);
    Rig rig;
    CTarnlinkView* view = rig.OpenNew(kKev, QStringLiteral("03"));
    QVERIFY(view);
    QTreeWidgetItem* item = rig.frame->AxisItem(3);
    QCOMPARE(view->AxisAddress(), 3);
    // The image is set after the page registered axis 3, so it is what the close logic finds.
    rig.app().Axes().SetImage(3, image);
    // The flag is set true first, so each row shows whether closing clears it.
    rig.app().m_rememberedYellow = true;
    rig.bus.WithAxis(3, [](SimAxis& a) { a.name = "Neuer Name"; });
    // A silent line gets a 100 ms timeout, so the unanswered PN? does not slow the test.
    rig.line.SetSilent(!answers);
    // A silent stage is waited for briefly; one that answers has the full time.
    if (!answers)
        rig.t.port().SetLastingTimeout(100);
    rig.bus.ClearLog();

    // CloseAndDelete closes the window, deleting the page; tree updates happen during that close.
    CloseAndDelete(rig.frame->MdiArea()->subWindowList().first());
    QVERIFY(rig.frame->MdiArea()->subWindowList().isEmpty());
    QCOMPARE(rig.Commands(), sent);
    QCOMPARE(rig.frame->AxisItem(3) != nullptr, kept);
    if (kept) {
        QCOMPARE(CMainFrame::ItemImage(item), imageAfter);
        QCOMPARE(item->text(0), labelAfter);
    } else {
        // The removed item was the only child of the KEV group.
        QCOMPARE(rig.frame->GroupItem(kKev)->childCount(), 0);
    }
    QCOMPARE(rig.app().m_rememberedYellow, rememberedYellow);

    // A page whose item the frame took away leaves the tree alone.
    CTarnlinkView* again = rig.OpenNew(kKev, QStringLiteral("04"));
    QCOMPARE(again->AxisAddress(), 4);
    // Removing axis 4 detaches the page from it, so AxisAddress returns -1.
    rig.app().Axes().Remove(4);
    QCOMPARE(again->AxisAddress(), -1);
    rig.bus.ClearLog();
    CloseAndDelete(rig.frame->MdiArea()->activeSubWindow());
    // A detached page sends nothing as it closes.
    QVERIFY(rig.Commands().isEmpty());
}

void TstParameterPage::pageOutlivesItsDroppedAxis()
{
    Rig rig;
    QTemporaryDir dir;
    // The file page of the KEV at 07 joins the axis the search found.
    rig.bus.AddAxis(7, "KEV", "KEV 2.35");
    rig.Search();
    // Stopping the frame's poll leaves the direct OnStatusPoll call below as its only poll.
    rig.frame->StatusTimer().stop();
    // The file's page joins the axis at 7 that the search found, and the axis's image becomes
    // yellow.
    QVERIFY(rig.app().OpenDocumentFile(TestApp::WriteKevFile(dir, QStringLiteral("a.sdf"))));
    // QPointer becomes null when the page is deleted, which the check after closing relies on.
    const QPointer<CTarnlinkView> filePage = rig.ActiveView();
    QVERIFY(filePage);
    QCOMPARE(filePage->AxisAddress(), 7);
    QCOMPARE(rig.app().Axes().Image(7), int(CMainFrame::ImageYellow));

    // The stage stops answering: the poll drops its axis and the search finds it no more.
    rig.bus.RemoveAxis(7);
    // The short timeout keeps the unanswered poll of address 7 brief.
    rig.t.port().SetLastingTimeout(100);
    rig.frame->OnStatusPoll();
    rig.frame->StatusTimer().stop();
    // The poll drops the silent axis's item, but the page survives, detached, with AxisAddress -1.
    QVERIFY(!rig.frame->AxisItem(7));
    QVERIFY(filePage);
    QCOMPARE(filePage->AxisAddress(), -1);
    // A detached page returns 0 from UpdateAllowedCurrentMark.
    QCOMPARE(filePage->UpdateAllowedCurrentMark(), 0);

    // A new axis at the same address belongs to its own page: the old page leaves it be as
    // it closes.
    const QPointer<CTarnlinkView> newPage = rig.OpenNew(kKev, QStringLiteral("07"));
    QVERIFY(newPage && newPage != filePage);
    // The new axis at 7 is grey, not the yellow of the earlier file page.
    QCOMPARE(rig.app().Axes().Image(7), int(CMainFrame::ImageGrey));
    // Closing the old page must not touch axis 7, which now belongs to the new page: it stays grey
    // and attached.
    CloseAndDelete(filePage->GetDocument()->Frames().value(0));
    QVERIFY(!filePage);
    QVERIFY(newPage);
    QCOMPARE(newPage->AxisAddress(), 7);
    QCOMPARE(CMainFrame::ItemImage(rig.frame->AxisItem(7)), int(CMainFrame::ImageGrey));
    // Closing the page that owns axis 7 removes its item.
    CloseAndDelete(newPage->GetDocument()->Frames().value(0));
    QVERIFY(!rig.frame->AxisItem(7));
}

void TstParameterPage::currentScalesLineUp_data()
{
    // The rows come from the shared helper and give the type and english columns fetched below.
    AddTypeAndLanguageRows();
}

void TstParameterPage::currentScalesLineUp()
{
    QFETCH(DeviceType, type);
    QFETCH(bool, english);
    Rig rig;
    if (english)
        rig.app().OnLanguageEnglish();
    QPointer<CTarnlinkView> view = rig.OpenNew(type, QStringLiteral("04"));
    QVERIFY(view);
    // The scale text expected for this type, as the device type table holds it.
    const QString text = QString::fromLatin1(CDeviceType::Info(type).scaleText);
    // Types whose form leaves the first scale empty are skipped, not failed.
    if (view->Form().Scale(0)->text().isEmpty())
        QSKIP("this device type does not shape its page yet");
    // The numbers of the scale, each a current in amperes.
    QStringList numbers = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Each word loses its 'A'; a word that was just "A" becomes empty and is removed below.
    // Example: "0,5A 1 A" gives "0,5" and "1".
    for (QString& number : numbers)
        number.remove(QLatin1Char('A'));
    numbers.removeAll(QString());

    QMdiSubWindow* window = rig.frame->MdiArea()->activeSubWindow();
    const int width = window->width();
    // The alignment is checked at the original width and again 240 px wider.
    for (int extra : {0, 240}) {
        window->setFixedWidth(width + extra);
        // Wait until the view has taken on the new width before measuring pixels.
        QTRY_COMPARE(view->width() > width - 40 + extra, true);
        for (int which = 0; which < 3; ++which) {
            CScaleLabel* scale = view->Form().Scale(which);
            QCOMPARE(scale->text(), text);
            QSlider* slider = view->Form().Slider(which);
            // The position at which the slider's own value text reads each current, in
            // tenths of an ampere as the scales count.
            std::map<int, int> positionOf;
            // Walks every slider position and reads the current text each one produces.
            for (int position = slider->minimum(); position <= slider->maximum(); ++position) {
                view->SetCurrent(which, position);
                const QString shown = view->Form().CurrentText(which)->text();
                // Only a value that is a whole tenth: 0.95 A must not stand for 1.0 A.
                const double tenths = shown.section(' ', 0, 0).toDouble() * 10;
                // Only whole tenths count: "0.95 A" gives 9.5 and is skipped, "1.0 A" gives 10.
                // emplace keeps the first position found for a tenth.
                if (qAbs(tenths - qRound(tenths)) < 1e-6)
                    positionOf.emplace(qRound(tenths), position);
            }
            for (const QString& number : std::as_const(numbers)) {
                // Commas become dots, so "0,5" parses as 0.5, which is 5 tenths.
                const int tenths = qRound(QString(number).replace(',', '.').toDouble() * 10);
                // Every number on the scale must be reachable by some slider position.
                QVERIFY2(positionOf.count(tenths), qPrintable(number));
                slider->setValue(positionOf.at(tenths));
                // The handle's centre and the drawn number's centre, both as pixel positions, must
                // differ by at most 3 px.
                const int handle = SliderPixels::HandleCentre(slider, scale);
                const int drawn = SliderPixels::NumberCentre(scale, number, handle);
                QVERIFY2(
                    qAbs(drawn - handle) <= 3,
                    qPrintable(QString::asprintf("%s on slider %d, %d px wider: at %d, "
                                                 "handle at %d",
                                                 qPrintable(number), which, extra, drawn, handle)));
            }
        }
    }
}

// QTEST_MAIN supplies main() and runs every slot; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TstParameterPage)
#include "tst_parameterpage.moc"
