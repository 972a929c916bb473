// SPDX-License-Identifier: GPL-3.0-or-later
#include "records.h"

#include <cstdint>

namespace brimly {

// Converts FitSettings to a JSON record and back. Five fields are written in any case and the rest
// only where set; fitSettingsFromRecord requires those five and lets the others be absent. Reads
// go through small typed helpers built on recordMember, which turn a missing or wrongly typed
// value into a RecordError. A field added here therefore needs an optional read there, or older
// records would stop loading.
nlohmann::json toRecord(const FitSettings& settings) {
    nlohmann::json record{
        {"targetBytes", settings.targetBytes},
        {"maxEdge", settings.maxEdge},
        {"outputFormat", rawValue(settings.outputFormat)},
        {"exactWidth", settings.exactWidth},
        {"exactHeight", settings.exactHeight},
    };
    // The later rules are written only where set, so that a record without them is the record
    // of earlier versions, byte for byte.
    if (settings.minBytes != 0)
        record["minBytes"] = settings.minBytes;
    if (settings.dpi != 0)
        record["dpi"] = settings.dpi;
    // The pixel sides are in the record in any case; the unit and the lengths as given are added
    // to them, so reading needs no conversion.
    if (settings.exactUnit != LengthUnit::Pixels) {
        record["exactUnit"] = rawValue(settings.exactUnit);
        record["exactWidthLength"] = settings.exactWidthLength;
        record["exactHeightLength"] = settings.exactHeightLength;
    }
    if (settings.reencode)
        record["reencode"] = true;
    return record;
}

// The result refers into the record, which must outlive it. The kind only words the message, as
// in: settings record lacks "dpi".
const nlohmann::json& recordMember(const nlohmann::json& record, const char* key,
                                   const char* kind) {
    if (!record.is_object())
        throw RecordError(std::string(kind) + " record is not an object");
    const auto it = record.find(key);
    if (it == record.end())
        throw RecordError(std::string(kind) + " record lacks \"" + key + "\"");
    return *it;
}

namespace {

const nlohmann::json& member(const nlohmann::json& record, const char* key) {
    return recordMember(record, key, "settings");
}

std::int64_t integer(const nlohmann::json& record, const char* key) {
    const auto& value = member(record, key);
    // Has to come first, because unsigned values also pass the integer test below and would be
    // converted to a wrong signed value.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX)
        throw RecordError(std::string("settings record: \"") + key + "\" is out of range");
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    throw RecordError(std::string("settings record: \"") + key + "\" is not an integer");
}

bool has(const nlohmann::json& record, const char* key) {
    return record.is_object() && record.contains(key);
}

// Takes whole numbers as well, so a length stored as 35 reads as 35.0.
double number(const nlohmann::json& record, const char* key) {
    const auto& value = member(record, key);
    if (!value.is_number())
        throw RecordError(std::string("settings record: \"") + key + "\" is not a number");
    return value.get<double>();
}

} // namespace

// Checks presence and types but not ranges: any 64-bit integer passes as "dpi". Whether the
// settings can be used is a question for their isValid.
FitSettings fitSettingsFromRecord(const nlohmann::json& record) {
    // Being the first read, this also rejects a record that is not an object, so the later lookups
    // can count on one.
    const auto& format = member(record, "outputFormat");
    if (!format.is_string())
        throw RecordError("settings record: \"outputFormat\" is not a string");
    const auto parsed = outputFormatFromRaw(format.get_ref<const std::string&>());
    if (!parsed)
        throw RecordError("settings record: unknown \"outputFormat\"");
    // C++ leaves the order of these argument reads open, so when several fields are bad, which one
    // the error names is not fixed.
    FitSettings settings(integer(record, "targetBytes"), integer(record, "maxEdge"), *parsed,
                         integer(record, "exactWidth"), integer(record, "exactHeight"));
    // Optional: records written before these rules existed have none of them.
    if (has(record, "minBytes"))
        settings.minBytes = integer(record, "minBytes");
    if (has(record, "dpi"))
        settings.dpi = integer(record, "dpi");
    if (has(record, "exactUnit")) {
        const auto& unit = member(record, "exactUnit");
        // A value that is not a string and a string that names no unit both end as nullopt and
        // share one error.
        const auto readUnit =
            unit.is_string() ? lengthUnitFromRaw(unit.get_ref<const std::string&>()) : std::nullopt;
        if (!readUnit)
            throw RecordError("settings record: unknown \"exactUnit\"");
        settings.exactUnit = *readUnit;
        // Once a unit is present both lengths are required; a missing one throws.
        settings.exactWidthLength = number(record, "exactWidthLength");
        settings.exactHeightLength = number(record, "exactHeightLength");
    }
    // Optional: records written before it existed keep photos that already fit.
    if (const auto it = record.find("reencode"); it != record.end()) {
        // Zero, one or null is not taken for a boolean.
        if (!it->is_boolean())
            throw RecordError("settings record: \"reencode\" is not a boolean");
        settings.reencode = it->get<bool>();
    }
    return settings;
}

} // namespace brimly
