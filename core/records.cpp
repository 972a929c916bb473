/*
 * Turns FitSettings into a JSON object and back. Reading goes through member(), which finds a
 * required key, and integer(), which adds the type and range checks; what they refuse is thrown as
 * RecordError. Both directions spell the keys out separately, so a key renamed in one must be
 * renamed in the other.
 */
#include "records.h"

#include <cstdint>

namespace brimly {

nlohmann::json toRecord(const FitSettings& settings) {
    nlohmann::json record{
        {"targetBytes", settings.targetBytes},
        {"maxEdge", settings.maxEdge},
        {"outputFormat", rawValue(settings.outputFormat)},
        {"exactWidth", settings.exactWidth},
        {"exactHeight", settings.exactHeight},
    };
    // Written only when set, so that the records of the default stay as they always were.
    if (settings.reencode)
        record["reencode"] = true;
    return record;
}

namespace {

// The reference points into `record`, so it must not outlive it.
const nlohmann::json& member(const nlohmann::json& record, const char* key) {
    if (!record.is_object())
        throw RecordError("settings record is not an object");
    const auto it = record.find(key);
    if (it == record.end())
        throw RecordError(std::string("settings record lacks \"") + key + "\"");
    return *it;
}

std::int64_t integer(const nlohmann::json& record, const char* key) {
    const auto& value = member(record, key);
    // Tested before the conversion below, which would turn an unsigned 9223372036854775808 into a
    // negative number.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX)
        throw RecordError(std::string("settings record: \"") + key + "\" is out of range");
    // True for signed and unsigned integers, so negatives pass; 5.0 is stored as a float and is
    // refused.
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    throw RecordError(std::string("settings record: \"") + key + "\" is not an integer");
}

} // namespace

FitSettings fitSettingsFromRecord(const nlohmann::json& record) {
    const auto& format = member(record, "outputFormat");
    if (!format.is_string())
        throw RecordError("settings record: \"outputFormat\" is not a string");
    const auto parsed = outputFormatFromRaw(format.get_ref<const std::string&>());
    if (!parsed)
        throw RecordError("settings record: unknown \"outputFormat\"");
    // C++ leaves the order of these calls open, so with several bad fields any one of them may be
    // reported.
    FitSettings settings(integer(record, "targetBytes"), integer(record, "maxEdge"), *parsed,
                         integer(record, "exactWidth"), integer(record, "exactHeight"));
    // Optional: records written before it existed keep photos that already fit.
    if (const auto it = record.find("reencode"); it != record.end()) {
        if (!it->is_boolean())
            throw RecordError("settings record: \"reencode\" is not a boolean");
        settings.reencode = it->get<bool>();
    }
    return settings;
}

} // namespace brimly
