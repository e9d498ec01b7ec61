/*
 * Checks how one byte is unpacked into a ControlInfo and packed again, and how the enums in it
 * convert from numbers and to and from text. The rows fix the layout: bit 7 is rollover, bits 5
 * and 6 the timer end, bits 2 and 3 the intensity, bits 0 and 1 the timer start. Bit 4 carries
 * nothing, so a byte that has it set does not survive a round trip.
 */
#include "models/control_byte.h"

#include <QTest>

using namespace hobwright;

class TestControlByte : public QObject {
    Q_OBJECT

private slots:
    void decodes_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("rollover");
        QTest::addColumn<TimerEnd>("timerEnd");
        QTest::addColumn<Intensity>("intensity");
        QTest::addColumn<TimerStart>("timerStart");
        QTest::addColumn<int>("reencoded");
        QTest::newRow("zero") << 0x00 << false << TimerEnd::off << Intensity::low
                              << TimerStart::immediate << 0x00;
        // Timer end and timer start have no code 3, so both fall back to the value 0 and lose
        // their bits. What remains is 0x80 for rollover plus 3 << 2 = 0x0C for high, which makes
        // 0x8C.
        QTest::newRow("all set, codes 3 fall back")
            << 0xFF << true << TimerEnd::off << Intensity::high << TimerStart::immediate << 0x8C;
        QTest::newRow("bit 4 and start code 3 are lost")
            << 0x13 << false << TimerEnd::off << Intensity::low << TimerStart::immediate << 0x00;
        QTest::newRow("round trip") << 0xA9 << true << TimerEnd::keepWarm << Intensity::medHigh
                                    << TimerStart::atTemp << 0xA9;
        // 0x4A is 0100 1010: timer end 2, intensity 2 and timer start 2.
        QTest::newRow("repeat, manual") << 0x4A << false << TimerEnd::repeat << Intensity::medHigh
                                        << TimerStart::manual << 0x4A;
    }

    void decodes() {
        QFETCH(int, byte);
        const ControlInfo info = ControlInfo::fromByte(byte);
        QTEST(info.rollover, "rollover");
        QTEST(info.timerEnd, "timerEnd");
        QTEST(info.intensity, "intensity");
        QTEST(info.timerStart, "timerStart");
        QTEST(int(info.encode()), "reencoded");
    }

    void fromValueFallsBack() {
        QCOMPARE(fromValue<Intensity>(7), Intensity::low);
        // Intensity uses all four codes, so 3 is valid here but not for the timer enums.
        QCOMPARE(fromValue<Intensity>(3), Intensity::high);
        QCOMPARE(fromValue<TimerEnd>(3), TimerEnd::off);
        QCOMPARE(fromValue<TimerStart>(-1), TimerStart::immediate);
    }

    void spellings() {
        QCOMPARE(label(Intensity::medLow), QStringLiteral("Med-Low"));
        QCOMPARE(label(TimerStart::atTemp), QStringLiteral("At Temp"));
        QCOMPARE(label(TimerEnd::keepWarm), QStringLiteral("Keep Warm"));
        QCOMPARE(identifier(TimerEnd::keepWarm), QStringLiteral("keepWarm"));
        QCOMPARE(enumText(Intensity::medLow), QStringLiteral("Intensity.medLow"));
        QCOMPARE(fromIdentifier<TimerStart>(QStringLiteral("manual")), TimerStart::manual);
        // Identifiers match by exact case, and an unknown one gives an empty optional instead of a
        // fallback value.
        QVERIFY(!fromIdentifier<TimerStart>(QStringLiteral("Manual")).has_value());
    }

    void copyWithKeepsTheOtherFields() {
        const ControlInfo info = ControlInfo::fromByte(0x29);
        const ControlInfo copy = info.copyWith(true);
        QVERIFY(copy.rollover);
        // 0x29 has rollover clear, so clearing it again must give back the original.
        QCOMPARE(copy.copyWith(false), info);
    }

    void toStringNamesEveryField() {
        QCOMPARE(ControlInfo::fromByte(0x29).toString(),
                 QStringLiteral("ControlInfo(intensity: Med-High, timerStart: At Temp, timerEnd: "
                                "Keep Warm, rollover: false)"));
    }
};

QTEST_APPLESS_MAIN(TestControlByte)
#include "test_control_byte.moc"
