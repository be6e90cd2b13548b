#pragma once

#include "cheats/snapshots/SnapShot.h"
#include "engine/object/AppState.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class TextField;
class Toggle;

/// One row of the snapshot section: what the index knows of a snapshot, a tick that selects it, a star that marks it
/// important, and, once the row is pressed, the options to rename it and describe it.
class SnapshotUIElement : public Component {
public:
    static void Describe(Schema<SnapshotUIElement>& s);

    /// The row whose options are open.
    static inline PerApp<Ref<SnapshotUIElement>> LastPressed;

    void OnCreate() override;

    void Initialize(const SnapShot& snapShot, int index);
    void OnClickOption();
    void OpenOption();
    void CloseOption();
    void OnSnapshotSelected(bool value);
    void OnImportantChanged(bool value);
    void OnEdit();
    void OnSave();
    void OnCancel();

    const SnapShot& Snapshot() const { return snapShot; }
    /// Ticks the row without selecting it again.
    void ShowSelected(bool value);

private:
    /// The snapshot's record in the index, or null when it has gone.
    SnapShot* Stored() const;

    Ref<Text> title;
    Ref<Text> branch;
    Ref<Text> idInServer;
    Ref<Text> auhor;
    Ref<Text> date;
    Ref<Text> description;
    Ref<Text> version;
    Ref<Text> os;
    Ref<Text> type;
    Ref<Toggle> selected;
    Ref<TextField> titleEditor;
    Ref<TextField> descriptionEditor;
    Ref<Button> Edit;
    Ref<Button> Save;
    Ref<Button> Cancel;
    Ref<Image> InServer;
    Ref<Toggle> important;
    Ref<GameObject> Panel;
    /// The row's face, which opens and closes the options. The other controls are not under it, so their taps stay
    /// their own.
    Ref<Button> rowButton;

    SnapShot snapShot;
};
