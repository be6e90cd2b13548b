#pragma once

#include "engine/scene/Component.h"

class Image;

/// One language of the settings. Its picture is tinted while that language is the game's.
class LanguageButton : public Component {
public:
    static void Describe(Schema<LanguageButton>& s);

    void OnStart() override;
    void OnShown() override { DrawLanguage(); }

    void OnLocalize() { DrawLanguage(); }
    void OnTap();

private:
    void DrawLanguage();

    /// A language code.
    std::string language;
    /// When not set, the image on its own object.
    Ref<Image> flag;
    Color notActive = kWhite;
    Color isActive = kWhite;
};
