#pragma once

// Requests travel to the instrument in frames: one 64-byte output report each, a 4-byte header
// and up to 60 bytes of text. Responses and events come back as plain text, one per 64-byte
// input report, without a header.

#include <cstddef>
#include <cstdint>

constexpr int FRAME_SIZE = 64;
constexpr int FRAME_HEADER_SIZE = 4;
constexpr int FRAME_PAYLOAD_SIZE = 60;
constexpr int MAX_FRAME_COUNT = 254;
constexpr size_t MAX_MESSAGE_LENGTH = FRAME_PAYLOAD_SIZE * MAX_FRAME_COUNT; // 15,240 bytes
constexpr int OUTPUT_REPORT_SIZE = 65; // report ID 0, then one frame
constexpr int INPUT_REPORT_SIZE = 64;  // text only; the report ID is dropped

// A frame's header; as reassembly state, the header of the last frame accepted.
struct SFrameHeader {
    uint8_t mPayloadLength;
    uint8_t mMessageId;
    uint8_t mIndex;
    uint8_t mCount;
};
static_assert(sizeof(SFrameHeader) == FRAME_HEADER_SIZE, "packed header");

enum EFrameResult : int {
    FRAME_STARTED = 0,         // first frame of a new message; the previous one had completed
    FRAME_STARTED_DROPPED = 1, // first frame of a new message; an unfinished one was dropped
    FRAME_MORE = 2,            // accepted; more frames to come
    FRAME_COMPLETE = 3,        // the message is complete
    FRAME_REFUSED = 4          // not written, or not accepted (buffer and state unchanged)
};

// Frames needed for a text of aLength bytes; 0 for an empty text or one above 15,240 bytes.
int frameCount(size_t aLength);

// Fills the 64 bytes at aFrame with frame aIndex of the text. FRAME_REFUSED when the text
// cannot be framed or the index is not below its frame count.
int writeFrame(const char *aText, size_t aLength, uint8_t aMessageId, int aIndex, uint8_t *aFrame);

// Length 0, id 0, index 0, count 1: reads as a previous message that is complete.
void initFrameState(SFrameHeader &aState);

// Length of the reassembled text once the last frame is in; 0 while the message is incomplete.
size_t reassembledLength(const SFrameHeader &aState);

// Copies the payload of the 64-byte frame at aFrame into the reassembly buffer.
int readFrame(char *aBuffer, size_t aBufferSize, SFrameHeader &aState, const uint8_t *aFrame);
