#pragma once
// Takes request frames out of the byte stream from the line, as a device
// does: hunt for the lead-in 55 55 AA, read direction, command and length,
// and take the frame when its command and length are known and its checksum
// is right. Anything else is skipped, and the hunt starts again one byte
// after the rejected lead-in, so a real frame hidden behind noise is found.
#include "line/frame.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

namespace veluna::hostsim {

struct ParsedRequest {
    frame::Request request;
    QByteArray frame; // as received, lead-in included
};

struct RejectedFrame {
    QByteArray bytes; // lead-in, header and whatever followed of the frame
    QString reason;
};

struct ParseResult {
    std::vector<ParsedRequest> requests;
    std::vector<RejectedFrame> rejected;
    qsizetype skippedBytes = 0; // noise outside any lead-in
};

class RequestParser {
public:
    // Which (command, payload length) pairs make a frame; others are noise.
    using IsKnown = std::function<bool(std::uint8_t command, int payloadLength)>;
    explicit RequestParser(IsKnown isKnown);

    ParseResult feed(QByteArrayView bytes);
    // The line has gone quiet: a frame still waiting for its rest will not
    // get it. Gives up on it and looks for frames in what followed it.
    ParseResult expire();

    // Bytes held for a frame that may yet complete.
    qsizetype held() const { return buffer_.size(); }

private:
    void scan(ParseResult &result, bool lineQuiet);

    IsKnown isKnown_;
    QByteArray buffer_;
};

} // namespace veluna::hostsim
