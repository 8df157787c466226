/*
 * Tests a framing layer that splits a text into fixed-size frames and rebuilds it through a
 * caller-held SFrameHeader state. Each frame has a four-byte header (payload length, message id,
 * frame index, frame count) followed by a payload of at most 60 bytes. frameCount and writeFrame
 * are checked against that payload limit and a 254-frame ceiling. readFrame is fed hand-built
 * frame sequences to fix its results: 0 started, 1 an unfinished message replaced, 2 more, 3
 * complete, 4 refused. The state must be set by initFrameState before the first readFrame, and a
 * refused frame must leave both the state and the output buffer byte-for-byte unchanged.
 */
#include "report_framing.h"

#include <QtTest>

#include <cstring>
#include <vector>

namespace {

using Frame = std::vector<uint8_t>;

// Builds a text of the given length that cycles 'A' to 'Z', so a chunk copied to the wrong offset
// shows up in the comparison; for example, index 27 holds 'B'.
QByteArray patternText(int aLength)
{
    QByteArray lText(aLength, '\0');
    for (int lIndex = 0; lIndex < aLength; ++lIndex)
        lText[lIndex] = char('A' + lIndex % 26);
    return lText;
}

// Builds a raw frame from arbitrary header values, including ones writeFrame would never produce,
// so readFrame's checks can be driven directly. The payload is filled with aFill up to the claimed
// length but never past FRAME_PAYLOAD_SIZE: a claimed length of 61 still fills only 60 bytes, and
// the rest of the frame stays zero.
Frame frame(uint8_t aLength, uint8_t aId, uint8_t aIndex, uint8_t aCount, char aFill = 'x')
{
    Frame lFrame(FRAME_SIZE, 0);
    lFrame[0] = aLength;
    lFrame[1] = aId;
    lFrame[2] = aIndex;
    lFrame[3] = aCount;
    for (int lIndex = 0; lIndex < aLength && lIndex < FRAME_PAYLOAD_SIZE; ++lIndex)
        lFrame[size_t(FRAME_HEADER_SIZE + lIndex)] = uint8_t(aFill);
    return lFrame;
}

// Compares the whole reader state byte by byte, so a refused frame that touched any field is
// caught.
bool sameState(const SFrameHeader &aFirst, const SFrameHeader &aSecond)
{
    return std::memcmp(&aFirst, &aSecond, sizeof aFirst) == 0;
}

} // namespace

class TestReportFraming : public QObject
{
    Q_OBJECT
private slots:
    // The frame count is the length divided by 60, rounded up. 15,240 bytes (254 full frames) is
    // the longest text that fits, and one byte more makes frameCount report 0, the same as an
    // empty text.
    void frameCount_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("frames");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("60") << 60 << 1;
        QTest::newRow("61") << 61 << 2;
        QTest::newRow("120") << 120 << 2;
        QTest::newRow("121") << 121 << 3;
        QTest::newRow("15,240") << 15240 << 254;
        QTest::newRow("15,241") << 15241 << 0;
    }
    void frameCount()
    {
        QFETCH(int, length);
        QFETCH(int, frames);
        // The global qualifier is needed because this slot is itself named frameCount.
        QCOMPARE(::frameCount(size_t(length)), frames);
    }

    // Writing every frame of a text and reading them back gives the text, with the results
    // 0 (or 3 for one frame), then 2 for each middle frame, then 3.
    void splitAndReassemble_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("1") << 1;
        QTest::newRow("60") << 60;
        QTest::newRow("61") << 61;
        QTest::newRow("120") << 120;
        QTest::newRow("15,240") << 15240;
    }
    void splitAndReassemble()
    {
        QFETCH(int, length);
        const QByteArray lText = patternText(length);
        const int lCount = ::frameCount(size_t(length));
        // Filled with '#' so bytes the reader never wrote stand out in the final comparison.
        std::vector<char> lBuffer(MAX_MESSAGE_LENGTH, '#');
        SFrameHeader lState;
        initFrameState(lState);
        for (int lIndex = 0; lIndex < lCount; ++lIndex) {
            uint8_t lFrame[FRAME_SIZE];
            QCOMPARE(writeFrame(lText.constData(), size_t(length), 0, lIndex, lFrame), 0);
            // These are the bytes left for this frame, capped at a full payload; for length 61,
            // frame 1 carries 61 - 60 = 1 byte.
            const int lPayload = qMin(60, length - lIndex * 60);
            QCOMPARE(int(lFrame[0]), lPayload);
            QCOMPARE(int(lFrame[1]), 0);
            QCOMPARE(int(lFrame[2]), lIndex);
            QCOMPARE(int(lFrame[3]), lCount);
            // Every byte after the payload must be zero rather than leftover data.
            for (int lByte = FRAME_HEADER_SIZE + lPayload; lByte < FRAME_SIZE; ++lByte)
                QCOMPARE(int(lFrame[lByte]), 0);

            // The only frame of a one-frame message is both first and last; the last-frame test
            // comes first and wins, so that frame must read as complete (3).
            int lExpected = FRAME_MORE;
            if (lIndex + 1 == lCount)
                lExpected = FRAME_COMPLETE;
            else if (lIndex == 0)
                lExpected = FRAME_STARTED;
            QCOMPARE(readFrame(lBuffer.data(), lBuffer.size(), lState, lFrame), lExpected);
            // Until the last frame arrives the reassembled length reads 0, so a partial message
            // never looks finished.
            if (lIndex + 1 < lCount)
                QCOMPARE(reassembledLength(lState), size_t(0));
        }
        QCOMPARE(reassembledLength(lState), size_t(length));
        QCOMPARE(QByteArray(lBuffer.data(), length), lText);
    }

    void tailFrameOf61Bytes()
    {
        const QByteArray lText = patternText(61);
        uint8_t lFrame[FRAME_SIZE];
        // The 0xEE prefill shows that writeFrame zeroes the padding itself.
        std::memset(lFrame, 0xEE, sizeof lFrame);
        QCOMPARE(writeFrame(lText.constData(), 61, 7, 1, lFrame), 0);
        // This is the header of the second frame: 1 payload byte, id 7, index 1, count 2. Its
        // single payload byte is the text's 61st byte.
        const uint8_t lHeader[4] = {1, 7, 1, 2};
        QVERIFY(std::memcmp(lFrame, lHeader, 4) == 0);
        QCOMPARE(char(lFrame[4]), lText.at(60));
        for (int lByte = 5; lByte < FRAME_SIZE; ++lByte)
            QCOMPARE(int(lFrame[lByte]), 0);
    }

    void unframeableTexts_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("index");
        // Each row must fail with 4: an empty text, a text too long for 254 frames at either
        // index, an index at or past the count, and a negative index.
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("15,241 first") << 15241 << 0;
        QTest::newRow("15,241 last") << 15241 << 254;
        QTest::newRow("index past count") << 61 << 2;
        QTest::newRow("negative index") << 10 << -1;
    }
    void unframeableTexts()
    {
        QFETCH(int, length);
        QFETCH(int, index);
        const QByteArray lText = patternText(length);
        uint8_t lFrame[FRAME_SIZE];
        std::memset(lFrame, 0xEE, sizeof lFrame);
        QCOMPARE(writeFrame(lText.constData(), size_t(length), 0, index, lFrame), 4);
        // On failure the output frame is not written, so its first byte keeps the 0xEE fill.
        QCOMPARE(int(lFrame[0]), 0xEE);
    }

    void messageSequences_data()
    {
        QTest::addColumn<QVector<QByteArray>>("frames"); // each: length, id, index, count
        QTest::addColumn<QVector<int>>("results");
        QTest::addColumn<int>("finalLength");
        // Packs the four header values into a QByteArray so that a row can list its frames inline.
        auto f = [](int aLength, int aId, int aIndex, int aCount) {
            const char lHeader[4] = {char(aLength), char(aId), char(aIndex), char(aCount)};
            return QByteArray(lHeader, 4);
        };
        QTest::newRow("single frame") << QVector<QByteArray>{f(5, 0, 0, 1)} << QVector<int>{3} << 5;
        QTest::newRow("two frames") << QVector<QByteArray>{f(60, 0, 0, 2), f(1, 0, 1, 2)} << QVector<int>{0, 3} << 61;
        // A first frame with a new id, arriving while a message is unfinished, returns 1 and drops
        // the old message. The new message still lacks its second frame, so the final length is 0.
        QTest::newRow("unfinished message replaced")
            << QVector<QByteArray>{f(60, 1, 0, 3), f(60, 2, 0, 2)} << QVector<int>{0, 1} << 0;
        QTest::newRow("replaced then finished")
            << QVector<QByteArray>{f(60, 1, 0, 3), f(60, 1, 1, 3), f(60, 2, 0, 2), f(20, 2, 1, 2)}
            << QVector<int>{0, 2, 1, 3} << 80;
        // A one-frame message arriving during an unfinished one reads as complete (3), not as a
        // replacement (1).
        QTest::newRow("single frame after unfinished")
            << QVector<QByteArray>{f(60, 1, 0, 3), f(9, 2, 0, 1)} << QVector<int>{0, 3} << 9;
        QTest::newRow("wrong id refused") << QVector<QByteArray>{f(60, 1, 0, 2), f(1, 2, 1, 2)} << QVector<int>{0, 4} << 0;
        QTest::newRow("skipped index refused")
            << QVector<QByteArray>{f(60, 0, 0, 3), f(60, 0, 2, 3)} << QVector<int>{0, 4} << 0;
        QTest::newRow("repeated index refused")
            << QVector<QByteArray>{f(60, 0, 0, 3), f(60, 0, 1, 3), f(60, 0, 1, 3)} << QVector<int>{0, 2, 4} << 0;
        // A continuation must belong to the unfinished message in hand.
        QTest::newRow("other frame count refused")
            << QVector<QByteArray>{f(60, 0, 0, 3), f(60, 0, 1, 2)} << QVector<int>{0, 4} << 0;
        // A refused frame after completion keeps the finished message's length of 60 + 5 = 65.
        QTest::newRow("continuation after complete refused")
            << QVector<QByteArray>{f(60, 0, 0, 2), f(5, 0, 1, 2), f(5, 0, 1, 2)} << QVector<int>{0, 3, 4} << 65;
        QTest::newRow("continuation from the start refused") << QVector<QByteArray>{f(10, 0, 1, 2)} << QVector<int>{4} << 0;
        QTest::newRow("payload above 60 refused") << QVector<QByteArray>{f(61, 0, 0, 1)} << QVector<int>{4} << 0;
        QTest::newRow("index not below count refused") << QVector<QByteArray>{f(10, 0, 0, 0)} << QVector<int>{4} << 0;
        // Only the last frame may be short, so a 30-byte first frame of a two-frame message is
        // refused.
        QTest::newRow("short middle frame refused")
            << QVector<QByteArray>{f(30, 0, 0, 2)} << QVector<int>{4} << 0;
    }
    void messageSequences()
    {
        QFETCH(QVector<QByteArray>, frames);
        QFETCH(QVector<int>, results);
        QFETCH(int, finalLength);
        std::vector<char> lBuffer(1024, '#');
        SFrameHeader lState;
        initFrameState(lState);
        for (int lIndex = 0; lIndex < frames.size(); ++lIndex) {
            const QByteArray &lHeader = frames.at(lIndex);
            // Each frame's payload is filled with a different letter ('a', 'b', ...), so data from
            // the wrong frame would show in the buffer.
            const Frame lFrame = frame(uint8_t(lHeader[0]), uint8_t(lHeader[1]), uint8_t(lHeader[2]),
                                       uint8_t(lHeader[3]), char('a' + lIndex));
            // These snapshots let the test show that a refusal changes nothing.
            const SFrameHeader lBefore = lState;
            const std::vector<char> lBufferBefore = lBuffer;
            const int lResult = readFrame(lBuffer.data(), lBuffer.size(), lState, lFrame.data());
            QCOMPARE(lResult, results.at(lIndex));
            if (lResult == FRAME_REFUSED) {
                QVERIFY(sameState(lState, lBefore));
                QVERIFY(lBuffer == lBufferBefore);
            }
        }
        QCOMPARE(reassembledLength(lState), size_t(finalLength));
    }

    void frameBeyondBufferRefused()
    {
        // A 100-byte buffer holds a 60-byte first frame and at most 40 bytes after it.
        std::vector<char> lBuffer(100, '#');
        SFrameHeader lState;
        initFrameState(lState);
        QCOMPARE(readFrame(lBuffer.data(), lBuffer.size(), lState, frame(60, 0, 0, 2).data()), FRAME_STARTED);
        // The second frame would end at byte 120 of a 100-byte buffer.
        const SFrameHeader lBefore = lState;
        // This frame is refused because its count of 3 differs from the message in hand.
        QCOMPARE(readFrame(lBuffer.data(), lBuffer.size(), lState, frame(60, 0, 1, 3).data()), FRAME_REFUSED);
        // 60 + 41 = 101 bytes would overrun the buffer by one byte.
        QCOMPARE(readFrame(lBuffer.data(), lBuffer.size(), lState, frame(41, 0, 1, 2).data()), FRAME_REFUSED);
        QVERIFY(sameState(lState, lBefore));
        // 60 + 40 ends exactly at the buffer's end, which is accepted.
        QCOMPARE(readFrame(lBuffer.data(), lBuffer.size(), lState, frame(40, 0, 1, 2).data()), FRAME_COMPLETE);
        QCOMPARE(reassembledLength(lState), size_t(100));
    }

    void initialStateReadsAsComplete()
    {
        // Every field starts at 9 so the test shows initFrameState sets each one.
        SFrameHeader lState{9, 9, 9, 9};
        initFrameState(lState);
        QCOMPARE(int(lState.mPayloadLength), 0);
        QCOMPARE(int(lState.mMessageId), 0);
        QCOMPARE(int(lState.mIndex), 0);
        // The initial state is count 1 with id, index and length 0, and it still reports a
        // reassembled length of 0.
        QCOMPARE(int(lState.mCount), 1);
        QCOMPARE(reassembledLength(lState), size_t(0));
    }
};

// Generates main without creating an application object, since none of these tests needs an event
// loop.
QTEST_APPLESS_MAIN(TestReportFraming)
#include "tst_report_framing.moc"
