#pragma once

#include <string_view>

/// Hands an address to the browser, the mail program or the store: `Service<Links>()`.
class Links {
public:
    virtual ~Links() = default;
    /// False when nothing was opened.
    virtual bool Open(std::string_view address) = 0;
};

/// Logs "Links.Open" and opens nothing. It refuses all but web, mail and store addresses, since some come from servers
/// and any other kind could name a file or a program.
class LocalLinks : public Links {
public:
    bool Open(std::string_view address) override;
};

/// Also opens the address on the desktop, with no shell in between.
class DesktopLinks final : public LocalLinks {
public:
    bool Open(std::string_view address) override;
};
