// What assistive technology reads from the board window: every cell's place
// and given state, the help panel and the menus.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>

#include "board_parts.h"
#include "board_state.h"
#include "form1.h"
#include "temporary_settings.h"

namespace {

// Empty when Qt has no accessible interface for the object, so a missing widget fails the
// comparison instead of crashing.
QString AccessibleName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// Names of the object's direct accessible children, in child order; empty when it has no
// interface.
QStringList ChildNames(QObject* object)
{
    QStringList names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    for (int i = 0; face && i < face->childCount(); ++i)
        names << face->child(i)->text(QAccessible::Name);
    return names;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh window, assigned to the global Form1 as well; cleanup deletes it and
    // clears the global again.
    void init()
    {
        form = new TForm1;
        Form1 = form;
    }
    void cleanup()
    {
        delete form;
        Form1 = nullptr;
    }

    void cellsSayWhereTheyAre_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // Names give the row, then the column, both counted from 1: index 9 opens row 2, and index
        // 40 is row 5, column 5 (40 = 4*9+4).
        QTest::newRow("first") << 0 << QStringLiteral("1行1列");
        QTest::newRow("end of row 1") << 8 << QStringLiteral("1行9列");
        QTest::newRow("start of row 2") << 9 << QStringLiteral("2行1列");
        QTest::newRow("centre") << 40 << QStringLiteral("5行5列");
        QTest::newRow("last") << 80 << QStringLiteral("9行9列");
    }
    void cellsSayWhereTheyAre()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(AccessibleName(form->Cells()[index]), name);
    }

    void givensAreAnnouncedUntilReleased()
    {
        form->Cells()[40]->setText(QStringLiteral("7"));
        // Setting the problem makes the typed 7 a given, which adds 問題 to its name; the empty
        // neighbour 41 keeps its plain name, and releasing the problem drops the suffix.
        form->lockmenuClick();
        QCOMPARE(AccessibleName(form->Cells()[40]), QStringLiteral("5行5列 問題"));
        QCOMPARE(AccessibleName(form->Cells()[41]), QStringLiteral("5行6列"));
        form->unlockmenuClick();
        QCOMPARE(AccessibleName(form->Cells()[40]), QStringLiteral("5行5列"));
    }

    void helpPanelIsReadable()
    {
        QCOMPARE(AccessibleName(BoardPart(form, "Panel1")), QStringLiteral("使い方"));
        const QStringList texts = ChildNames(BoardPart(form, "Panel1"));
        QVERIFY(texts.contains(QStringLiteral("既存問題の入力")));
        QVERIFY(texts.contains(QStringLiteral("ヒント機能")));
        // The panel has exactly fifteen accessible children, so an added or lost label fails here.
        QCOMPARE(texts.size(), 15);
    }

    void menusAreReadable()
    {
        const QString menus = ChildNames(form->menuBar()).join(u'|');
        for (const char* caption : {"ファイル", "問題設定", "設定解除", "解答", "初期化", "ヘルプ"})
            QVERIFY2(menus.contains(QString::fromUtf8(caption)), qPrintable(menus));
        // The cell pop-up menu must offer the blank and hint items.
        const QString popup = ChildNames(BoardPart<QMenu>(form, "PopupMenu2")).join(u'|');
        QVERIFY2(popup.contains(QStringLiteral("空白")) && popup.contains(QStringLiteral("ヒント")),
                 qPrintable(popup));
    }

private:
    TForm1* form = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
