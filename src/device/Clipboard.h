#pragma once

#include <string>

/// The system's clipboard: `Service<Clipboard>()`.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
};

/// A clipboard that only this run sees. It logs "Clipboard.Get" and "Clipboard.Set", without the text.
class LocalClipboard final : public Clipboard {
public:
    std::string Text() const override;
    void SetText(std::string text) override;

private:
    std::string contents;
};

/// Needs an open window.
class DesktopClipboard final : public Clipboard {
public:
    std::string Text() const override;
    void SetText(std::string text) override;
};
