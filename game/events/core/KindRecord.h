#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace Lumivale::Events {

// Reads a kind's own record from an event's customData text: Read when it parses into the
// record, Null when the text is JSON null (nothing to read), Broken when it does not parse (the
// error is logged after `errorPrefix`). The record is left as it was unless it was Read.
class KindRecord {
public:
    enum class Outcome { Read, Null, Broken };

    template <class Record>
    static Outcome Read(const std::string& text, Record& record, const std::string& errorPrefix) {
        lumi::JsonValue value;
        std::string error;
        if (!lumi::Json::Parse(text, value, error)) {
            lumi::Log::Error(errorPrefix + error);
            return Outcome::Broken;
        }
        if (value.is_null())
            return Outcome::Null;
        Record loaded;
        if (!lumi::Json::FromValue(value, loaded, error)) {
            lumi::Log::Error(errorPrefix + error);
            return Outcome::Broken;
        }
        record = std::move(loaded);
        return Outcome::Read;
    }
};

}  // namespace Lumivale::Events
