/*
 * Resolves which GraphQL text and which address a request uses. The address comes out of the
 * settings under the name held in `endpointSetting`, and an operation is found by document name
 * first, then by its own name.
 */
#include "services/backend/GraphqlConfig.h"

#include "device/Settings.h"
#include "engine/object/AppState.h"

void GraphqlOperation::Describe(Schema<GraphqlOperation>& s) {
    s.Field("name", &GraphqlOperation::name).Required();
    s.Field("text", &GraphqlOperation::text).Required();
}

void GraphqlDocument::Describe(Schema<GraphqlDocument>& s) {
    s.Field("name", &GraphqlDocument::name).Required();
    s.Field("operations", &GraphqlDocument::operations);
}

void GraphqlConfig::Describe(Schema<GraphqlConfig>& s) {
    s.Field("endpointSetting", &GraphqlConfig::endpointSetting).Required();
    s.Field("documents", &GraphqlConfig::documents);
}

std::string GraphqlConfig::Endpoint() const {
    return Service<Settings>().Text(endpointSetting);
}

// Both names must match exactly, and the first of two equal names wins. The pointer leads into
// `documents`, so changing that list can invalidate it.
const GraphqlOperation* GraphqlConfig::FindOperation(std::string_view document, std::string_view operation) const {
    const auto doc = std::ranges::find(documents, document, &GraphqlDocument::name);
    if (doc == documents.end()) return nullptr;
    const auto found = std::ranges::find(doc->operations, operation, &GraphqlOperation::name);
    return found == doc->operations.end() ? nullptr : &*found;
}
