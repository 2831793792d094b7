namespace core {
// Version of the save-record layout this build writes; raised by the save migrations.
int BuildSaveVersion() { return 1; }
} // namespace core
