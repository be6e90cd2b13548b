#pragma once

#include "engine/assets/Asset.h"

/// One named query or mutation of a document.
struct GraphqlOperation {
    static void Describe(Schema<GraphqlOperation>& s);

    std::string name;
    /// The whole GraphQL text, with the operation named `name` in it.
    std::string text;
};

struct GraphqlDocument {
    static void Describe(Schema<GraphqlDocument>& s);

    std::string name;
    std::vector<GraphqlOperation> operations;
};

/// Where a GraphQL client sends its requests, and what it may ask.
class GraphqlConfig : public Asset {
public:
    static void Describe(Schema<GraphqlConfig>& s);

    /// The address from the setting that `endpointSetting` names; empty when it is not set.
    std::string Endpoint() const;
    /// Null when the document has no operation of that name.
    const GraphqlOperation* FindOperation(std::string_view document, std::string_view operation) const;

    std::string endpointSetting;
    std::vector<GraphqlDocument> documents;
};
