#pragma once

#include <ostream>
#include <vector>

namespace Veskar {
class QtLogStreamer;
}

// The streams the log is written to, in registration order, and the log streamer that writes
// them. tearDown drains every queued line before the streams are let go, so a caller may
// close a stream as soon as it returns.
class CLogStreams
{
public:
    CLogStreams() = default;
    ~CLogStreams();
    CLogStreams(const CLogStreams &) = delete;
    CLogStreams &operator=(const CLogStreams &) = delete;

    void setUp(const std::vector<std::ostream *> &aStreams, int aLevel);
    void tearDown();

private:
    std::vector<std::ostream *> mStreams;
    Veskar::QtLogStreamer *mStreamer = nullptr;
};
