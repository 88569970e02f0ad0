#include "ads/analytics/analytics_bootstrap.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/sdk/analytics.h"

void AnalyticsBootstrap::OnCreate() {
  engine::Analytics* analytics = engine().Service<engine::Analytics>();
  if (!analytics) return;
  // The answer comes on the SDK's thread, maybe after this object is gone: the continuation
  // holds only the SDK, and touches nothing of the game.
  analytics->CheckAndFixDependenciesAsync().ContinueWith(
      [analytics](engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available)
          engine::Log::Error("Could not resolve all analytics dependencies: " +
                             engine::DependencyStatusName(status));
        analytics->SetAnalyticsCollectionEnabled(true);
      });
}
