// Where the help pages' lines meet their notes and spots.
#include "screens/help/helpgeometry.h"

#include <QTest>

#include <cmath>

using namespace lexora;

class HelpGeometryTest : public QObject {
    Q_OBJECT
  private slots:
    void joinMeetsTheSideFacingTheNote_data();
    void joinMeetsTheSideFacingTheNote();
    void joinLeavesTheNearestPointOfTheNote();
    void cornerAnchorsSitOnTheRoundedOutline();
};

void HelpGeometryTest::joinMeetsTheSideFacingTheNote_data() {
    QTest::addColumn<QRectF>("note");
    QTest::addColumn<bool>("wholeBoard");
    QTest::addColumn<QPointF>("end");
    QTest::newRow("note right: middle of the right side")
        << QRectF(2000, 0, 500, 300) << false << QPointF(1400, 1100);
    QTest::newRow("note left: middle of the left side")
        << QRectF(0, 2000, 500, 300) << false << QPointF(1000, 1100);
    QTest::newRow("note above: middle of the top")
        << QRectF(1100, 0, 500, 300) << false << QPointF(1200, 1000);
    QTest::newRow("note below: middle of the bottom")
        << QRectF(900, 3000, 500, 300) << false << QPointF(1200, 1200);
    // A whole board is met level with the note where it can be, else at its nearest end.
    QTest::newRow("board, note level with it")
        << QRectF(2000, 1000, 500, 100) << true << QPointF(1400, 1050);
    QTest::newRow("board, note far above on the right")
        << QRectF(2000, -900, 500, 100) << true << QPointF(1400, 1000);
}

void HelpGeometryTest::joinMeetsTheSideFacingTheNote() {
    QFETCH(QRectF, note);
    QFETCH(bool, wholeBoard);
    QFETCH(QPointF, end);
    QCOMPARE(spotEnd(QRectF(1000, 1000, 400, 200), wholeBoard, Anchor::Auto, note), end);
}

void HelpGeometryTest::joinLeavesTheNearestPointOfTheNote() {
    const QRectF note(0, 0, 1000, 600);
    // Straight out of the side facing the far end, kept clear of the rounded corners.
    QCOMPARE(noteStart(note, Anchor::Auto, QPointF(3000, 300)), QPointF(1000, 300));
    QCOMPARE(noteStart(note, Anchor::Auto, QPointF(3000, -500)), QPointF(1000, HelpNoteRadius));
    QCOMPARE(noteStart(note, Anchor::Auto, QPointF(500, 2000)), QPointF(500, 600));
    QCOMPARE(noteStart(note, Anchor::Auto, QPointF(-50, 5000)), QPointF(HelpNoteRadius, 600));
    // A far end inside the note: the centre.
    QCOMPARE(noteStart(note, Anchor::Auto, QPointF(400, 300)), note.center());
    // An anchor asked for wins.
    QCOMPARE(noteStart(note, Anchor::Top, QPointF(3000, 300)), QPointF(500, 0));
}

void HelpGeometryTest::cornerAnchorsSitOnTheRoundedOutline() {
    const QRectF note(0, 0, 1000, 600);
    const QPointF arcCentre(HelpNoteRadius, HelpNoteRadius);
    const QPointF p = noteStart(note, Anchor::TopLeft, QPointF());
    QVERIFY(std::abs(std::hypot(p.x() - arcCentre.x(), p.y() - arcCentre.y()) - HelpNoteRadius) <
            1e-9);
    const QPointF q = noteStart(note, Anchor::BottomRight, QPointF());
    QVERIFY(std::abs(std::hypot(q.x() - (1000 - HelpNoteRadius), q.y() - (600 - HelpNoteRadius)) -
                     HelpNoteRadius) < 1e-9);
}

QTEST_GUILESS_MAIN(HelpGeometryTest)
#include "helpgeometry_qtest.moc"
