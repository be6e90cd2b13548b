/*
 * Initializes the save store on creation and destroys its owner on start.
 */
#include "save/SaveManagerInitializator.h"

#include "save/SaveManager.h"

void SaveManagerInitializator::OnCreate() {
    SaveManager::Initialize();
}

void SaveManagerInitializator::OnStart() {
    Owner().Destroy();
}
