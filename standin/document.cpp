#include "standin/document.h"

namespace standin {

DocumentError::DocumentError(const std::string& message) : std::runtime_error(message) {}

}  // namespace standin
