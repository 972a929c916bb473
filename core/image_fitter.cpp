// Temporary stand-ins until the engine lands; every call refuses.
#include "image_fitter.h"

namespace brimly {
FitResult ImageFitter::fit(const std::filesystem::path&, const FitSettings&, const CropPosition&, std::stop_token) {
    throw FitError(FitError::Kind::unreadable);
}
void ImageFitter::verify(const FitResult&, const FitSettings&) { throw FitError(FitError::Kind::verificationFailed); }
PreviewImage ImageFitter::preview(const std::filesystem::path&, std::int64_t, std::stop_token) {
    throw FitError(FitError::Kind::unreadable);
}
std::filesystem::path ImageFitter::exportResult(const FitResult&, std::string_view, const std::filesystem::path&) {
    throw std::filesystem::filesystem_error("not yet", std::make_error_code(std::errc::not_supported));
}
std::string ImageFitter::resultStem(std::string_view) { return "image"; }
} // namespace brimly
