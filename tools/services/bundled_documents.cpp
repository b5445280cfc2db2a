/*
 * The path is CALMORA_SERVICES_DOCUMENTS_DIR, which the build has to define.
 */
#include "tools/services/bundled_documents.h"

namespace calmora::services {

std::filesystem::path bundledDocumentsDir() { return CALMORA_SERVICES_DOCUMENTS_DIR; }

}  // namespace calmora::services
