#include "CMainFrame.h"
#include "CDbRecordset.h"
#include "CDocOperation.h"
#include "CHomeView.h"
#include "CScreenView.h"
#include "CTestBook.h"
#include "CTitleStrip.h"
#include "CommandIds.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// A list screen standing in for the ones of later features: records what the frame asks of it.
class CTestScreen final : public CScreenView
{
public:
    explicit CTestScreen(QStringList& calls) : m_calls(calls) {}
    void InitialUpdate() override { m_calls << QStringLiteral("initial update"); }
    void OnBarCommand(int commandId) override { m_calls << QStringLiteral("bar %1").arg(commandId); }
    void ReleaseStoreCursor() override { m_calls << QStringLiteral("release"); }
    void RefreshFromDocument() override { m_calls << QStringLiteral("refresh"); }

private:
    QStringList& m_calls;
};

// A list screen whose Edit and Delete depend on a selection, as the product list's do.
class CSelectingScreen final : public CScreenView
{
public:
    bool IsBarCommandEnabled(int commandId) const override { return commandId == CommandId::kNew || m_selected; }
    void SetSelected(bool selected)
    {
        m_selected = selected;
        emit BarCommandsChanged();
    }

private:
    bool m_selected = false;
};

// Records the text of a label each time it is painted.
class CPaintRecorder final : public QObject
{
public:
    explicit CPaintRecorder(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    QStringList Painted() const { return m_painted; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint &&
            (m_painted.isEmpty() || m_painted.last() != m_label->text())) {
            m_painted << m_label->text();
        }
        return false;
    }

private:
    QLabel* m_label;
    QStringList m_painted;
};

int CountPaints(QWidget* widget, const std::function<void()>& action)
{
    struct Counter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    widget->installEventFilter(&counter);
    action();
    QCoreApplication::processEvents();
    widget->removeEventFilter(&counter);
    return counter.paints;
}

QAction* MenuAction(CMainFrame& frame, const QString& text)
{
    for (QAction* action : frame.menuBar()->findChildren<QAction*>()) {
        if (QString(action->text()).remove(QLatin1Char('&')) == text) {
            return action;
        }
    }
    return nullptr;
}

bool ShowAndLoad(CMainFrame& frame)
{
    QSignalSpy loaded(frame.HomeView(), &CHomeView::CatalogueLoaded);
    frame.show();
    return loaded.wait(5000) && loaded.first().first().toBool();
}

CScreenRegistration TestScreen(int commandId, const QString& title, bool bar, QStringList& calls,
                               int* created = nullptr)
{
    return {commandId, title, bar, [&calls, created](CMainFrame&) {
                if (created != nullptr) {
                    ++*created;
                }
                return new CTestScreen(calls);
            }};
}

} // namespace

class CMainFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void startsWithThePictureThenLoadsAndShowsTheButtons()
    {
        CTestBook book(CTestBook::Start::NoFile);
        CMainFrame frame(book.Doc());
        CHomeView* home = frame.HomeView();
        auto* picture = home->findChild<QLabel*>(QStringLiteral("startPicture"));
        auto* sell = home->findChild<QPushButton*>(QStringLiteral("sellProductButton"));
        CPaintRecorder recorder(home->findChild<QLabel*>(QStringLiteral("progressText")));
        QSignalSpy loaded(home, &CHomeView::CatalogueLoaded);

        frame.show();
        QVERIFY(!home->IsReady());
        QCOMPARE(home->ProgressText(), QStringLiteral("Starting ...."));
        QVERIFY(picture->isVisible());
        QVERIFY(!sell->isVisible());

        QVERIFY(loaded.wait(5000));
        QCOMPARE(loaded.first().first().toBool(), true);
        QVERIFY(home->IsReady());
        QVERIFY(!picture->isVisible());
        QVERIFY(sell->isVisible());
        QCOMPARE(book.Rows(QStringLiteral("SELECT count(*) FROM Categories")), QStringList{"2"});
        const QStringList shown = recorder.Painted().filter(QRegularExpression(QStringLiteral(".")));
        QCOMPARE(shown, (QStringList{"Starting ....", "Install new database ....", "Load Category List ....",
                                     "Load Item List ....", "Load Tax List ....", "Load Vendor List ....",
                                     "Load Customer List ....", "Load Auto Number ...."}));
        QCOMPARE(book.Doc().Categories().size(), 2);
    }

    void aDataFileThatCannotBeCreatedKeepsTheStartState()
    {
        CTestBook book(CTestBook::Start::NoFile);
        QFile blocker(book.FolderPath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString impossible = book.FolderPath(QStringLiteral("blocker/Quillet.cdb"));
        book.Connection().Open(impossible);
        book.Doc().SetDataFilePath(impossible);
        CMainFrame frame(book.Doc());

        QSignalSpy loaded(frame.HomeView(), &CHomeView::CatalogueLoaded);
        frame.show();
        QVERIFY(loaded.wait(5000));
        QCOMPARE(loaded.first().first().toBool(), false);
        QVERIFY(!frame.HomeView()->IsReady());
        QVERIFY(frame.HomeView()->findChild<QLabel*>(QStringLiteral("startPicture"))->isVisible());
        QCOMPARE(book.Prompter().Shown(), QStringList{"Create database fail (1)"});
    }

    void aServerThatCannotBeReachedIsNamedOnceAndKeepsTheStartState()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString address =
            QStringLiteral("postgresql://quillet:S3cretPw@127.0.0.1:%1/shop").arg(closed.serverPort());
        closed.close();
        CTestBook book(CTestBook::Start::NoFile);
        book.Connection().Open(address);
        book.Doc().SetDataFilePath(address);
        CMainFrame frame(book.Doc());

        QSignalSpy loaded(frame.HomeView(), &CHomeView::CatalogueLoaded);
        frame.show();
        QVERIFY(loaded.wait(15000));
        QCOMPARE(loaded.first().first().toBool(), false);
        QVERIFY(!frame.HomeView()->IsReady());
        const QStringList shown = book.Prompter().Shown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(
            shown[0].startsWith(QStringLiteral("Unable to open the book at postgresql://quillet@127.0.0.1:%1/shop: ")
                                    .arg(QUrl(address).port())),
            qPrintable(shown[0]));
        QVERIFY2(shown[0].contains(QLatin1String("Connection refused")), qPrintable(shown[0]));
    }

    void screenSwitchCreatesEachViewOnceAndTogglesTheBar()
    {
        CTestBook book;
        CMainFrame frame(book.Doc());
        QStringList calls;
        int created = 0;
        frame.RegisterScreen(
            TestScreen(CommandId::kProductList, QStringLiteral("Product List"), true, calls, &created));
        frame.RegisterScreen(TestScreen(CommandId::kReports, QStringLiteral("Reports"), false, calls));
        QVERIFY(ShowAndLoad(frame));
        QCOMPARE(frame.CurrentScreen(), CommandId::kHome);
        QCOMPARE(frame.TitleText(), QStringLiteral("Home"));
        QVERIFY(!frame.IsButtonBarShown());
        QVERIFY(frame.View(CommandId::kProductList) == nullptr);

        frame.RunCommand(CommandId::kProductList);
        CScreenView* products = frame.View(CommandId::kProductList);
        QVERIFY(products != nullptr);
        QCOMPARE(frame.CurrentView(), products);
        QCOMPARE(frame.TitleText(), QStringLiteral("Product List"));
        QVERIFY(frame.IsButtonBarShown());
        QVERIFY(products->isVisible());
        QVERIFY(!frame.HomeView()->isVisible());
        QCOMPARE(calls, QStringList{"initial update"});

        // The current screen's command again: nothing happens, not even a repaint of the title.
        auto* title = frame.findChild<CTitleStrip*>(QStringLiteral("titleStrip"));
        QCOMPARE(CountPaints(title, [&] { frame.RunCommand(CommandId::kProductList); }), 0);
        QCOMPARE(created, 1);

        for (const char* name : {"newButton", "editButton", "deleteButton"}) {
            QTest::mouseClick(frame.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        }
        QCOMPARE(calls, (QStringList{"initial update", "bar 1065", "bar 1066", "bar 1067"}));

        frame.RunCommand(CommandId::kHome);
        QCOMPARE(frame.TitleText(), QStringLiteral("Home"));
        QVERIFY(!frame.IsButtonBarShown());
        QVERIFY(frame.HomeView()->isVisible());
        QVERIFY(!products->isVisible());

        frame.RunCommand(CommandId::kProductList);
        QCOMPARE(frame.View(CommandId::kProductList), products);
        QCOMPARE(created, 1);
        QVERIFY(frame.IsButtonBarShown());

        frame.RunCommand(CommandId::kReports);
        QCOMPARE(frame.TitleText(), QStringLiteral("Reports"));
        QVERIFY(!frame.IsButtonBarShown());

        // Commands of the screen range that name no registered screen change nothing.
        frame.RunCommand(CommandId::kVendorList);
        frame.RunCommand(32800);
        QCOMPARE(frame.CurrentScreen(), CommandId::kReports);
        QCOMPARE(calls.count(QStringLiteral("initial update")), 2);
    }

    void theBarFollowsTheCurrentScreensOffer()
    {
        CTestBook book;
        CMainFrame frame(book.Doc());
        QStringList calls;
        CSelectingScreen* selecting = nullptr;
        frame.RegisterScreen({CommandId::kProductList, QStringLiteral("Product List"), true,
                              [&selecting](CMainFrame&) { return selecting = new CSelectingScreen; }});
        frame.RegisterScreen(TestScreen(CommandId::kCustomerList, QStringLiteral("Customers List"), true, calls));
        QVERIFY(ShowAndLoad(frame));
        const auto enabled = [&frame] {
            QStringList names;
            for (const char* name : {"newButton", "editButton", "deleteButton"}) {
                if (frame.findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) {
                    names << QString::fromLatin1(name);
                }
            }
            return names;
        };

        frame.RunCommand(CommandId::kProductList);
        QCOMPARE(enabled(), QStringList{"newButton"});
        selecting->SetSelected(true);
        QCOMPARE(enabled(), (QStringList{"newButton", "editButton", "deleteButton"}));
        selecting->SetSelected(false);
        QCOMPARE(enabled(), QStringList{"newButton"});

        // Another screen offers all three; a hidden screen's change does not reach the bar.
        frame.RunCommand(CommandId::kCustomerList);
        QCOMPARE(enabled().size(), 3);
        selecting->SetSelected(false);
        QCOMPARE(enabled().size(), 3);
        selecting->SetSelected(true);
        frame.RunCommand(CommandId::kProductList);
        QCOMPARE(enabled().size(), 3);
    }

    // The daily commands have the usual shortcuts, shown in the menus, and the menus open by
    // their mnemonics.
    void theKeyboardReachesTheMenusAndTheDailyCommands()
    {
        CTestBook book;
        CMainFrame frame(book.Doc());
        QStringList calls;
        frame.RegisterScreen(TestScreen(CommandId::kProductList, QStringLiteral("Product List"), true, calls));
        frame.RegisterScreen(TestScreen(CommandId::kInventoryAssets, QStringLiteral("Inventory Assets"), true, calls));
        frame.RegisterScreen(TestScreen(CommandId::kReports, QStringLiteral("Reports"), false, calls));
        QVERIFY(ShowAndLoad(frame));
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        const QList<std::pair<const char*, QKeySequence>> shortcuts{
            {"Sell", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"Purchase", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
            {"Products List", QKeySequence(Qt::CTRL | Qt::Key_I)},
            {"Inventory Assets", QKeySequence(Qt::CTRL | Qt::Key_G)},
            {"Reports", QKeySequence(Qt::CTRL | Qt::Key_R)},
            {"Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)}};
        for (const auto& [entry, keys] : shortcuts) {
            QCOMPARE(MenuAction(frame, QString::fromLatin1(entry))->shortcut(), keys);
        }
        const QAction* help = frame.menuBar()->actions().last()->menu()->actions().last();
        QCOMPARE(help->text(), QStringLiteral("&Help"));
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        QStringList titles;
        for (const QAction* menu : frame.menuBar()->actions()) {
            titles << menu->text();
        }
        QCOMPARE(titles, (QStringList{"&File", "&Tools", "&Help"}));

        QTest::keyClick(&frame, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(frame.CurrentScreen(), CommandId::kProductList);
        QTest::keyClick(&frame, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(frame.CurrentScreen(), CommandId::kInventoryAssets);
        QTest::keyClick(&frame, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(frame.CurrentScreen(), CommandId::kReports);

        QTest::keyClick(&frame, Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title(), QStringLiteral("&Tools"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }

    void commandsWaitForTheirFeatureToRegister()
    {
        CTestBook book;
        CMainFrame frame(book.Doc());
        QVERIFY(ShowAndLoad(frame));
        QAction* products = MenuAction(frame, QStringLiteral("Products List"));
        auto* productsButton = frame.HomeView()->findChild<QPushButton*>(QStringLiteral("productsListButton"));
        auto* payeeLists = frame.findChild<QToolButton*>(QStringLiteral("dropDown32835"));
        QVERIFY(products != nullptr && productsButton != nullptr && payeeLists != nullptr);
        QVERIFY(!products->isEnabled());
        QVERIFY(!productsButton->isEnabled());
        QVERIFY(!payeeLists->isEnabled());
        for (const char* entry :
             {"Import Vendors List", "Export Product Lists", "My Company", "Sell", "About", "Import", "Customers"}) {
            QVERIFY2(!MenuAction(frame, QString::fromLatin1(entry))->isEnabled(), entry);
        }
        for (const char* entry :
             {"Exit", "Reset Database", "Backup Database...", "Restore Database...", "Calculator", "Help"}) {
            QVERIFY2(MenuAction(frame, QString::fromLatin1(entry))->isEnabled(), entry);
        }

        QStringList calls;
        frame.RegisterScreen(TestScreen(CommandId::kProductList, QStringLiteral("Product List"), true, calls));
        QVERIFY(products->isEnabled());
        QVERIFY(productsButton->isEnabled());
        QVERIFY(!payeeLists->isEnabled());
        frame.RegisterScreen(TestScreen(CommandId::kCustomerList, QStringLiteral("Customers List"), true, calls));
        QVERIFY(payeeLists->isEnabled());
        QVERIFY(MenuAction(frame, QStringLiteral("Customers"))->isEnabled());
    }

    void homeButtonsReachTheirTargets()
    {
        CTestBook book;
        CMainFrame frame(book.Doc());
        QStringList calls;
        QList<int> ran;
        for (const auto& [id, title] :
             std::initializer_list<std::pair<int, const char*>>{{CommandId::kCustomerList, "Customers List"},
                                                                {CommandId::kVendorList, "Vendors List"},
                                                                {CommandId::kProductList, "Product List"},
                                                                {CommandId::kInventoryAssets, "Inventory Assets"},
                                                                {CommandId::kReports, "Reports"}}) {
            frame.RegisterScreen(TestScreen(id, QString::fromLatin1(title), true, calls));
        }
        for (int id : {CommandId::kSale, CommandId::kPurchase, CommandId::kCategoryList, CommandId::kSaleTaxList,
                       CommandId::kMyCompany}) {
            frame.RegisterCommand(id, [&ran, id] { ran << id; });
        }
        QVERIFY(ShowAndLoad(frame));

        const std::pair<const char*, int> targets[] = {
            {"sellProductButton", CommandId::kSale},         {"customersListButton", CommandId::kCustomerList},
            {"productsListButton", CommandId::kProductList}, {"customersCategoryListButton", CommandId::kCategoryList},
            {"saleTaxListButton", CommandId::kSaleTaxList},  {"customersReportButton", CommandId::kReports},
            {"purchaseButton", CommandId::kPurchase},        {"vendorsListButton", CommandId::kVendorList},
            {"productListButton", CommandId::kProductList},  {"vendorsCategoryListButton", CommandId::kCategoryList},
            {"vendorsReportButton", CommandId::kReports},    {"invAssetsButton", CommandId::kInventoryAssets},
            {"userReportButton", CommandId::kReports},       {"myCompanyButton", CommandId::kMyCompany},
        };
        for (const auto& [name, target] : targets) {
            frame.RunCommand(CommandId::kHome);
            ran.clear();
            auto* button = frame.HomeView()->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY2(button != nullptr && button->isEnabled(), name);
            QTest::mouseClick(button, Qt::LeftButton);
            if (frame.IsCommandAvailable(target) && ran.isEmpty()) {
                QCOMPARE(frame.CurrentScreen(), target);
            } else {
                QCOMPARE(ran, QList<int>{target});
                QCOMPARE(frame.CurrentScreen(), CommandId::kHome);
            }
        }
    }

    void noToTheCloseQuestionKeepsEverything()
    {
        CTestBook book;
        CMainFrame frame(book.Doc());
        QStringList calls;
        frame.RegisterScreen(TestScreen(CommandId::kProductList, QStringLiteral("Product List"), true, calls));
        QVERIFY(ShowAndLoad(frame));
        frame.RunCommand(CommandId::kProductList);
        CScreenView* products = frame.CurrentView();

        book.Prompter().AnswerNo(2);
        QVERIFY(!frame.close());
        frame.RunCommand(CommandId::kExit);
        QCOMPARE(book.Prompter().Questions(), (QStringList{"Close the Program?", "Close the Program?"}));
        QVERIFY(frame.isVisible());
        QCOMPARE(frame.CurrentView(), products);
        QVERIFY(products->isVisible());
        QVERIFY(frame.IsButtonBarShown());
        QCOMPARE(frame.TitleText(), QStringLiteral("Product List"));

        book.Prompter().AnswerYes();
        QVERIFY(frame.close());
    }

    void calculatorCommandOpensTheNumberPad()
    {
        CTestBook book;
        CMainFrame frame(book.Doc());
        frame.RunCommand(CommandId::kCalculator);
        QCOMPARE(book.Prompter().Shown(), QStringList{"# Calculator | Calculator | 0"});
    }

    void fileCommandsReleaseTheScreensFirstAndRefreshThemAfter()
    {
        CTestBook book;
        CMainFrame frame(book.Doc());
        QStringList calls;
        frame.RegisterScreen(TestScreen(CommandId::kInventoryAssets, QStringLiteral("Inventory Assets"), true, calls));
        QVERIFY(ShowAndLoad(frame));
        frame.RunCommand(CommandId::kInventoryAssets);
        calls.clear();

        frame.RunCommand(CommandId::kRestoreDatabase);
        QCOMPARE(calls, QStringList{});

        const QString backup = book.FolderPath(QStringLiteral("quillet.bak"));
        book.Prompter().AnswerFile(backup);
        frame.RunCommand(CommandId::kBackupDatabase);
        QVERIFY(book.Exec(QStringLiteral("INSERT INTO Categories(CategoryID,CategoryName) Values(9,'Later')")));
        book.Prompter().AnswerFile(backup);
        book.Prompter().AnswerYes();
        frame.RunCommand(CommandId::kRestoreDatabase);
        QCOMPARE(calls, (QStringList{"release", "refresh", "release", "refresh"}));
        QCOMPARE(book.Prompter().Messages(),
                 (QStringList{"The database has been backuped!", "The database has been restored!"}));
        QCOMPARE(book.Doc().Categories().size(), 2);
    }

    void changesCommittedByAnotherProgramReachTheScreens()
    {
        CTestBook book;
        CMainFrame frame(book.Doc());
        QStringList products;
        QStringList reports;
        frame.RegisterScreen(TestScreen(CommandId::kProductList, QStringLiteral("Product List"), true, products));
        frame.RegisterScreen(TestScreen(CommandId::kReports, QStringLiteral("Reports"), false, reports));
        QVERIFY(ShowAndLoad(frame));
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        frame.RunCommand(CommandId::kReports);
        frame.RunCommand(CommandId::kProductList);
        products.clear();
        reports.clear();
        CDbConnection other(book.Path());
        const auto addCategory = [&other](int id) {
            return Execute(other,
                           QStringLiteral("INSERT INTO Categories(CategoryID,CategoryName) Values(%1,'C%1')").arg(id));
        };

        // The window becoming active looks at once: the visible screen shows the change.
        QVERIFY(addCategory(7));
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(&frame, &activation);
        QCOMPARE(book.Doc().Categories().size(), 3);
        QCOMPARE(products, QStringList{"refresh"});
        QCOMPARE(reports, QStringList{});
        // A hidden screen catches up when it is shown, once.
        frame.RunCommand(CommandId::kReports);
        QCOMPARE(reports, QStringList{"refresh"});
        frame.RunCommand(CommandId::kProductList);
        QCOMPARE(products, QStringList{"refresh"});

        // Otherwise the timer looks, about once a second; a look that finds nothing new does nothing.
        QVERIFY(addCategory(8));
        QTRY_COMPARE_WITH_TIMEOUT(products, (QStringList{"refresh", "refresh"}), 3 * CMainFrame::kChangeCheckMs);
        QTest::qWait(2 * CMainFrame::kChangeCheckMs);
        QCOMPARE(products.size(), 2);

        // Not while a modal dialog is open; as soon as it has closed.
        QDialog modal(&frame);
        bool added = false;
        qsizetype categoriesWhileOpen = 0;
        QTimer::singleShot(0, &modal, [&] {
            added = addCategory(9);
            QTest::qWait(2 * CMainFrame::kChangeCheckMs);
            categoriesWhileOpen = book.Doc().Categories().size();
            modal.accept();
        });
        modal.exec();
        QVERIFY(added);
        QCOMPARE(categoriesWhileOpen, 4);
        QCOMPARE(products.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(book.Doc().Categories().size(), 5, 3 * CMainFrame::kChangeCheckMs);
        QCOMPARE(products.size(), 3);

        // An operation of this window that found the other program's change reloaded on its own;
        // the screens still learn of it.
        QVERIFY(addCategory(10));
        {
            CDocOperation operation(book.Doc());
            QVERIFY(operation.Started());
            QVERIFY(book.Exec(QStringLiteral("INSERT INTO Categories(CategoryID,CategoryName) Values(11,'Garden')")));
            QVERIFY(operation.Commit());
        }
        QCOMPARE(book.Doc().Categories().size(), 6);
        QTRY_COMPARE_WITH_TIMEOUT(products.size(), 4, 3 * CMainFrame::kChangeCheckMs);
    }
};

QTEST_MAIN(CMainFrameTest)
#include "CMainFrameTest.moc"
