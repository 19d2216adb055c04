// palshift: remaps a 16-colour .BMP to the standard display colours (.KVX).
int main() { return 0; }
