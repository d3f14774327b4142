// Entry point of the machine simulator.

int main()
{
    return 0;
}
