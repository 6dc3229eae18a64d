// Linked with the whole core library and Qt Core alone: building it proves that no core code
// reaches for the GUI or widget libraries.
int main()
{
    return 0;
}
