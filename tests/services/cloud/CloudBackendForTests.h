/*
 * Keeps a player's cloud envelope as the text of one saved game. An operation first opens that
 * game by player and name, then commits, reads or deletes it with the metadata the open handed
 * over, and reports through the callback it was given. When the open fails, the failure is
 * reported at once and the second step never runs. A download also fills in the manager's current
 * user before it reports.
 */
#pragma once

#include "device/SavedGames.h"
#include "engine/object/AppState.h"
#include "services/cloud/CloudManager.h"

/// A cloud backend on the games service's saved games for one player, as the sign-in's backend keeps them. It stands in
/// for that backend so that cloud save can be played on its own.
class SavedGameBackend final : public ICloudSave {
public:
    static constexpr std::string_view kProvider = "moxley.games";
    static constexpr std::string_view kSaveName = "glimmerhut-save";

    void UploadData(std::string envelope, Callback<CloudUploadStatus> done) override {
        Open([envelope, done](SavedGameStatus status, const SavedGameMetadata& game) {
            if (status != SavedGameStatus::Success) return done(CloudUploadStatus::UploadFailed);
            Service<SavedGames>().CommitUpdate(
                game, "Saved game", envelope, [done](SavedGameStatus committed, const SavedGameMetadata&) {
                    done(committed == SavedGameStatus::Success ? CloudUploadStatus::UploadSuccess
                                                               : CloudUploadStatus::UploadFailed);
                });
        });
    }

    void DownloadData(Callback<CloudDownloadStatus> done) override {
        // Copied here because the callbacks may run after this method has returned: they hold no
        // pointer to the backend, and a later change of player does not affect a download under
        // way.
        const std::string uid = player;
        Open([uid, done](SavedGameStatus status, const SavedGameMetadata& game) {
            if (status != SavedGameStatus::Success) return done(CloudDownloadStatus::DownloadFailed);
            Service<SavedGames>().ReadBinaryData(game, [uid, done](SavedGameStatus read, const std::string& text) {
                if (read != SavedGameStatus::Success) return done(CloudDownloadStatus::DownloadFailed);
                // Set before done is called, so whoever hears the status already finds the text in
                // raw.
                CloudManager::Instance()->currentUser = User{.uid = uid, .name = "Reef", .raw = text};
                // An empty text came from a read that succeeded, so it is told apart from a
                // failure.
                done(text.empty() ? CloudDownloadStatus::DownloadNoData : CloudDownloadStatus::DownloadSuccess);
            });
        });
    }

    void DeleteData(Callback<> onDeleteSuccess, Callback<> onDeleteFailed) override {
        Open([onDeleteSuccess, onDeleteFailed](SavedGameStatus status, const SavedGameMetadata& game) {
            if (status != SavedGameStatus::Success) return onDeleteFailed();
            Service<SavedGames>().Delete(game, [onDeleteSuccess, onDeleteFailed](SavedGameStatus deleted) {
                deleted == SavedGameStatus::Success ? onDeleteSuccess() : onDeleteFailed();
            });
        });
    }

    std::string player = "reef";

private:
    void Open(Callback<SavedGameStatus, const SavedGameMetadata&> opened) const {
        Service<SavedGames>().Open(player, kSaveName, SavedGameSource::ReadNetworkOnly,
                                   SavedGameConflictResolution::UseMostRecentlySaved, std::move(opened));
    }
};
