#pragma once
// Checks a catalogue row against a row quoted word for word; used by every family's data test.
// A data table gives "<none>" for an absent field and the marker operation names in call order.

#include "catalogue.h"

#include <QTest>

namespace tonvista::testing {

inline std::string markerList(const std::vector<Marker> &markers, std::string_view prefix)
{
    std::string out;
    for (const auto &m : markers) {
        if (!out.empty())
            out += ' ';
        out += markerName(prefix, m);
    }
    return out;
}

inline QString field(const std::optional<std::string> &value)
{
    return QString::fromStdString(value.value_or("<none>"));
}

// Columns: op (display operation), key, pattern, scaleLabel, notesLabel, midiPath, markers ("drawcroot drawd ...").
inline void addDisplayRowColumns()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("scaleLabel");
    QTest::addColumn<QString>("notesLabel");
    QTest::addColumn<QString>("midiPath");
    QTest::addColumn<QString>("markers");
}

inline void verifyDisplayRow()
{
    QFETCH(QString, op);
    QFETCH(QString, key);
    QFETCH(QString, pattern);
    QFETCH(QString, scaleLabel);
    QFETCH(QString, notesLabel);
    QFETCH(QString, midiPath);
    QFETCH(QString, markers);

    const ScaleEntry *scale = scaleByDisplayOp(op.toStdString());
    QVERIFY2(scale, qPrintable(op));
    QCOMPARE(QString::fromStdString(scale->pattern), pattern);
    const auto *row = rowForKey(scale->displayRows, key.toStdString());
    QVERIFY2(row, qPrintable(key));
    QCOMPARE(QString::fromStdString(row->scaleLabel), scaleLabel);
    QCOMPARE(field(row->notesLabel), notesLabel);
    QCOMPARE(field(row->midiPath), midiPath);
    QCOMPARE(QString::fromStdString(markerList(row->markers, "draw")), markers);
}

// Columns: op (print operation), key, scaleLabel, notesLabel, midiPath, markers ("printcroot printd ..."),
// and what the row does besides: hide and print (both yes by the print rule).
inline void addPrintRowColumns()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scaleLabel");
    QTest::addColumn<QString>("notesLabel");
    QTest::addColumn<QString>("midiPath");
    QTest::addColumn<QString>("markers");
}

inline void verifyPrintRow(bool hide = true, bool print = true, LabelWindow labels = LabelWindow::Print,
                           RepaintTarget canvas = RepaintTarget::PrintCanvas)
{
    QFETCH(QString, op);
    QFETCH(QString, key);
    QFETCH(QString, scaleLabel);
    QFETCH(QString, notesLabel);
    QFETCH(QString, midiPath);
    QFETCH(QString, markers);

    const ScaleEntry *scale = scaleByPrintOp(op.toStdString());
    QVERIFY2(scale, qPrintable(op));
    const auto *row = rowForKey(scale->printRows, key.toStdString());
    QVERIFY2(row, qPrintable(key));
    QCOMPARE(QString::fromStdString(row->scaleLabel), scaleLabel);
    QCOMPARE(field(row->notesLabel), notesLabel);
    QCOMPARE(field(row->midiPath), midiPath);
    QCOMPARE(QString::fromStdString(markerList(row->markers, "print")), markers);
    QCOMPARE(row->hide, hide);
    QCOMPARE(row->print, print);
    QVERIFY(row->labels == labels);
    QVERIFY(row->canvas == canvas);
}

} // namespace tonvista::testing
