#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace Lumivale::Events {

// Reads a kind's own record from an event's customData text: Read when it parses into the
// record (its numbers held to their ranges), Null when the text is JSON null (nothing to read),
// Broken when it does not parse or cannot be used. A broken record is logged after
// `errorPrefix`, and the progress file is kept aside as it is ("events_save.json.corrupt_<time>")
// before the kind starts afresh and the next save writes over it, so the player's record is
// never lost with it. The record is left as it was unless it was Read.
class KindRecord {
public:
    enum class Outcome { Read, Null, Broken };

    template <class Record>
    static Outcome Read(const std::string& text, Record& record, const std::string& errorPrefix) {
        lumi::JsonValue value;
        std::string error;
        if (!lumi::Json::Parse(text, value, error))
            return Broken(errorPrefix + error);
        if (value.is_null())
            return Outcome::Null;
        Record loaded;
        if (!lumi::Json::FromValue(value, loaded, error))
            return Broken(errorPrefix + error);
        record = std::move(loaded);
        return Outcome::Read;
    }

private:
    static Outcome Broken(const std::string& message);
};

}  // namespace Lumivale::Events
