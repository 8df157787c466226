// Feeds instrument-controlled bytes to the decoders and the frame reader. The first byte picks
// the target; the rest is the input, held in a heap block of exactly its size so that any read
// past it is caught.

#include "report_framing.h"
#include "request_utils.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

template <class T>
std::string encodeText(int (*aEncoder)(SCodecCursor &, const T &), const T &aRecord, bool &aOk)
{
    char lBuffer[512];
    SCodecCursor lCursor(lBuffer, sizeof lBuffer);
    aOk = aEncoder(lCursor, aRecord) == 0;
    return std::string(lBuffer, lCursor.usedLength());
}

// A decoded record encodes again, and the encoded text is a fixed point: decoding and encoding
// it once more gives the same text.
template <class T>
void checkDecoder(int (*aDecoder)(SCodecCursor &, T &), int (*aEncoder)(SCodecCursor &, const T &),
                  const uint8_t *aData, size_t aSize)
{
    std::unique_ptr<char[]> lInput(new char[aSize ? aSize : 1]);
    std::memcpy(lInput.get(), aData, aSize);
    SCodecCursor lCursor(lInput.get(), aSize);
    T lRecord;
    if (aDecoder(lCursor, lRecord) != 0)
        return;
    if (lCursor.mCurrent > lCursor.mEnd)
        std::abort();

    bool lOk = false;
    const std::string lFirst = encodeText(aEncoder, lRecord, lOk);
    if (!lOk)
        std::abort();
    std::string lCopy = lFirst;
    SCodecCursor lAgain(lCopy.data(), lCopy.size());
    T lSecondRecord;
    if (aDecoder(lAgain, lSecondRecord) != 0 || lAgain.mCurrent > lAgain.mEnd)
        std::abort();
    if (encodeText(aEncoder, lSecondRecord, lOk) != lFirst || !lOk)
        std::abort();
}

void checkFrames(const uint8_t *aData, size_t aSize)
{
    if (aSize < 1)
        return;
    // A reassembly buffer of a size the input picks, exactly that large.
    const size_t lBufferSize = static_cast<size_t>(aData[0]) * 61 + 1;
    std::unique_ptr<char[]> lBuffer(new char[lBufferSize]);
    std::memset(lBuffer.get(), 0, lBufferSize);
    SFrameHeader lState;
    initFrameState(lState);
    for (size_t lOffset = 1; lOffset + FRAME_SIZE <= aSize; lOffset += FRAME_SIZE) {
        std::unique_ptr<uint8_t[]> lFrame(new uint8_t[FRAME_SIZE]);
        std::memcpy(lFrame.get(), aData + lOffset, FRAME_SIZE);
        const int lResult = readFrame(lBuffer.get(), lBufferSize, lState, lFrame.get());
        if (lResult < FRAME_STARTED || lResult > FRAME_REFUSED)
            std::abort();
        const size_t lLength = reassembledLength(lState);
        if (lLength > lBufferSize)
            std::abort();
        if (lResult == FRAME_COMPLETE) {
            SCodecCursor lCursor(lBuffer.get(), lLength);
            SRequest lRequest;
            decodeRequest(lCursor, lRequest);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize)
{
    if (aSize < 1)
        return 0;
    const uint8_t *lInput = aData + 1;
    const size_t lSize = aSize - 1;
    switch (aData[0] % 4) {
    case 0:
        checkDecoder(decodeRequest, encodeRequest, lInput, lSize);
        break;
    case 1:
        checkDecoder(decodeResponse, encodeResponse, lInput, lSize);
        break;
    case 2:
        checkDecoder(decodeEvent, encodeEvent, lInput, lSize);
        break;
    default:
        checkFrames(lInput, lSize);
        break;
    }
    return 0;
}
