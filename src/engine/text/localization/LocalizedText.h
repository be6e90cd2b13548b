#pragma once

#include "engine/scene/Component.h"
#include "engine/text/localization/Localization.h"
#include "engine/text/localization/TextHandle.h"

/// Keeps the `Text` or `WorldText` of its object in the current language. With no key it leaves the text alone.
class LocalizedText : public Component {
public:
    static void Describe(Schema<LocalizedText>& s);

    void OnCreate() override;
    void OnShown() override { OnLocalize(); }
    void CheckContent(ContentCheck& check) override;

    const std::string& Key() const { return key; }
    /// These take effect at once, shown or not.
    void SetKey(std::string value);
    void SetParameter(std::string name, std::string value);
    /// Sets the key, and the values of its "{0}", "{1}" and so on.
    template <class... Values>
    void Show(std::string_view newKey, const Values&... values) {
        parameters = NumberedTextParameters(values...);
        SetKey(std::string(newKey));
    }

    virtual void OnLocalize();

protected:
    virtual std::optional<TextHandle> FindText() const;
    /// `fallbackText` tells that the value is in the fallback language.
    virtual void SetText(const TextHandle& component, std::string value, bool fallbackText);
    // Empty for a localizer that keeps the alignment of its text whatever the direction.
    virtual void UpdateAlignment(const TextHandle& /*component*/, TextDirection /*direction*/) {}

    template <class Kind>
    std::optional<TextHandle> FindTextOfKind() const {
        const Ref<Kind> text = GetComponent<Kind>();
        return text ? std::optional<TextHandle>(*text) : std::nullopt;
    }

private:
    std::string key;
    TextParameters parameters;
    /// The alignment stays as authored, whichever way the language runs.
    bool keepAlignment = false;
};
