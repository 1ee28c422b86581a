// Needs Qt Core only.
int core() { return 0; }
