// A screen that pays coins past the ledger: the check must refuse it. Never compiled.
void PayDirectly() {
  engine::Prefs::SetInt(PrefKeys::kTotalLevelreward,
                        engine::Prefs::GetInt(PrefKeys::kTotalLevelreward) + 100);
}
