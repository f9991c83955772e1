/*
 * Polls reachability and turns a changed answer into actions: a reconnect asks for ads to be
 * loaded, shows a toast and lets the interstitial pacing force a showing, while a loss is logged.
 * Either change can raise the indicator event.
 */
#include "game/services/ConnectionChecker.h"

#include "engine/core/Registry.h"
#include "engine/core/Application.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_ToastManager.h"
#include "game/screens/QZ_Commons.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(ConnectionChecker);

void ConnectionChecker::Start() {
    // Takes the starting state silently. Without it isConnected would still be false at the first
    // poll, and a launch with a network would count as a reconnect.
    CheckConnection();
    KE_INVOKE_REPEATING(CheckConnectionPeriodically, 0.0f, kPollSeconds);
}

bool ConnectionChecker::Reachable() {
    const bool reachable = ke::Application::InternetReachability() != ke::NetworkReachability::NotReachable;
    QZ_Global::DebugLog(reachable ? "Connected to the internet" : "No internet connection");
    return reachable;
}

void ConnectionChecker::CheckConnection() { isConnected = Reachable(); }

void ConnectionChecker::CheckConnectionPeriodically() {
    const bool now = Reachable();
    if (now == isConnected) return;
    // Stored before the notification, so code reacting to it reads the new state.
    isConnected = now;
    OnConnectionStateChanged(now);
}

void ConnectionChecker::OnConnectionStateChanged(bool connected) {
    if (connected) {
        QZ_Global::DebugLog("Connection restored. You can proceed with online operations.");
        callVideoAd = true;
        if (QZ_AdsManager* ads = QZ_AdsManager::instance.Get()) ads->LoadAds();
        if (QZ_ToastManager* toasts = QZ_ToastManager::instance.Get())
            toasts->ShowToast("Connected to the internet", TOAST_COLOR::GREY);
    } else {
        QZ_Global::DebugLog("Connection lost. Switch to offline mode.");
    }
    if (QZ_Commons::instance) setWifiIndicator.Invoke();
}

}  // namespace kelvorn
