#include "report.h"

#include <nlohmann/json.hpp>

namespace brimly::cli {

Outcome savedOutcome(std::string source, const FitResult& result, std::filesystem::path output,
                     const FitSettings& settings) {
    Outcome outcome;
    outcome.source = std::move(source);
    outcome.ok = true;
    outcome.output = std::move(output);
    outcome.width = result.width;
    outcome.height = result.height;
    outcome.extension = result.fileExtension;
    outcome.bytes = static_cast<std::int64_t>(result.data.size());
    outcome.originalBytes = result.originalBytes;
    outcome.kept = result.kept;
    outcome.message = verifiedText(result.width, result.height, result.fileExtension,
                                   settings.targetBytes, result.kept);
    return outcome;
}

Outcome fitFailure(std::string source, const FitError& error) {
    Outcome outcome;
    outcome.source = std::move(source);
    outcome.error = caseName(error.kind());
    outcome.message = error.errorDescription();
    return outcome;
}

Outcome ioFailure(std::string source, std::error_code code) {
    Outcome outcome;
    outcome.source = std::move(source);
    outcome.error = "io";
    outcome.message = code.message();
    return outcome;
}

Outcome exportFailure(std::string source, const ExportError& error) {
    return refusal(std::move(source), "io", error.what());
}

Outcome refusal(std::string source, std::string error, std::string message) {
    Outcome outcome;
    outcome.source = std::move(source);
    outcome.error = std::move(error);
    outcome.message = std::move(message);
    return outcome;
}

Outcome internalFailure(std::string source, const std::exception& error) {
    Outcome outcome;
    outcome.source = std::move(source);
    outcome.error = "internal";
    outcome.message = error.what();
    return outcome;
}

Outcome cancelledOutcome(std::string source) {
    Outcome outcome;
    outcome.source = std::move(source);
    outcome.error = "cancelled";
    outcome.message = cancelledMessage;
    return outcome;
}

std::string textLine(const Outcome& outcome) {
    std::string line = outcome.source + ": " + outcome.message;
    if (outcome.ok)
        line += " → " + outcome.output.string();
    return line;
}

std::string jsonLine(const Outcome& outcome) {
    nlohmann::ordered_json object;
    object["source"] = outcome.source;
    object["ok"] = outcome.ok;
    object["output"] = outcome.ok ? nlohmann::ordered_json(outcome.output.string()) : nullptr;
    object["width"] = outcome.width;
    object["height"] = outcome.height;
    object["extension"] = outcome.ok ? nlohmann::ordered_json(outcome.extension) : nullptr;
    object["bytes"] = outcome.bytes;
    object["originalBytes"] = outcome.originalBytes;
    object["error"] = outcome.ok ? nullptr : nlohmann::ordered_json(outcome.error);
    object["message"] = outcome.message;
    object["kept"] = outcome.kept;
    if (outcome.minBytes != 0)
        object["minBytes"] = outcome.minBytes;
    if (outcome.dpi != 0)
        object["dpi"] = outcome.dpi;
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace brimly::cli
