#include "report_framing.h"

#include <cstring>

int frameCount(size_t aLength)
{
    if (aLength > MAX_MESSAGE_LENGTH)
        return 0;
    return static_cast<int>((aLength + FRAME_PAYLOAD_SIZE - 1) / FRAME_PAYLOAD_SIZE);
}

int writeFrame(const char *aText, size_t aLength, uint8_t aMessageId, int aIndex, uint8_t *aFrame)
{
    const int lCount = frameCount(aLength);
    if (aLength > MAX_MESSAGE_LENGTH || aIndex < 0 || aIndex >= lCount)
        return FRAME_REFUSED;
    const size_t lOffset = static_cast<size_t>(aIndex) * FRAME_PAYLOAD_SIZE;
    const size_t lPayload = aLength - lOffset < FRAME_PAYLOAD_SIZE ? aLength - lOffset : FRAME_PAYLOAD_SIZE;
    aFrame[0] = static_cast<uint8_t>(lPayload);
    aFrame[1] = aMessageId;
    aFrame[2] = static_cast<uint8_t>(aIndex);
    aFrame[3] = static_cast<uint8_t>(lCount);
    std::memcpy(aFrame + FRAME_HEADER_SIZE, aText + lOffset, lPayload);
    std::memset(aFrame + FRAME_HEADER_SIZE + lPayload, 0, FRAME_PAYLOAD_SIZE - lPayload);
    return 0;
}

void initFrameState(SFrameHeader &aState)
{
    aState = SFrameHeader{0, 0, 0, 1};
}

size_t reassembledLength(const SFrameHeader &aState)
{
    if (aState.mIndex + 1 != aState.mCount)
        return 0;
    return static_cast<size_t>(aState.mIndex) * FRAME_PAYLOAD_SIZE + aState.mPayloadLength;
}

int readFrame(char *aBuffer, size_t aBufferSize, SFrameHeader &aState, const uint8_t *aFrame)
{
    const SFrameHeader lFrame{aFrame[0], aFrame[1], aFrame[2], aFrame[3]};
    const size_t lOffset = static_cast<size_t>(lFrame.mIndex) * FRAME_PAYLOAD_SIZE;
    if (lFrame.mPayloadLength > FRAME_PAYLOAD_SIZE || lOffset + lFrame.mPayloadLength > aBufferSize)
        return FRAME_REFUSED;
    // A frame must lie inside its message, and every frame but the last is full: otherwise
    // bytes of an earlier message would end up inside the reassembled text.
    if (lFrame.mIndex >= lFrame.mCount)
        return FRAME_REFUSED;
    if (lFrame.mIndex + 1 < lFrame.mCount && lFrame.mPayloadLength != FRAME_PAYLOAD_SIZE)
        return FRAME_REFUSED;

    if (lFrame.mIndex > 0) {
        // A continuation belongs to the unfinished message in hand: same id, same frame count,
        // next index. After a complete message there is nothing for it to continue.
        const bool lUnfinished = aState.mIndex + 1 < aState.mCount;
        if (!lUnfinished || lFrame.mMessageId != aState.mMessageId || lFrame.mCount != aState.mCount ||
            lFrame.mIndex != aState.mIndex + 1)
            return FRAME_REFUSED;
        std::memcpy(aBuffer + lOffset, aFrame + FRAME_HEADER_SIZE, lFrame.mPayloadLength);
        aState = lFrame;
        return lFrame.mIndex + 1 == lFrame.mCount ? FRAME_COMPLETE : FRAME_MORE;
    }

    const bool lPreviousComplete = aState.mIndex + 1 == aState.mCount;
    std::memcpy(aBuffer, aFrame + FRAME_HEADER_SIZE, lFrame.mPayloadLength);
    aState = lFrame;
    if (lFrame.mCount == 1)
        return FRAME_COMPLETE;
    return lPreviousComplete ? FRAME_STARTED : FRAME_STARTED_DROPPED;
}
